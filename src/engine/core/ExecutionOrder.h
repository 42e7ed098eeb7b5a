#pragma once

#include "engine/core/Service.h"

#include <array>
#include <initializer_list>
#include <typeindex>
#include <unordered_map>

namespace engine {

/// Which component types go first or last. Every other type comes between them, and within a type, or among the
/// others, components go in the order they were added. Types are matched exactly, not by base class.
class ExecutionOrder final : public Service {
public:
    /// `UPDATE` orders all three phases of a frame, and pausing.
    enum class Stage { CREATE, START, UPDATE };

    template <class... Types>
    static void First(Stage stage) {
        Assign(stage, {typeid(Types)...}, -static_cast<int>(sizeof...(Types)));
    }

    template <class... Types>
    static void Last(Stage stage) {
        Assign(stage, {typeid(Types)...}, 1);
    }

    static int Rank(Stage stage, const std::type_info& type);

private:
    static void Assign(Stage stage, std::initializer_list<std::type_index> types, int firstRank);

    std::array<std::unordered_map<std::type_index, int>, 3> m_Ranks;
};

} // namespace engine
