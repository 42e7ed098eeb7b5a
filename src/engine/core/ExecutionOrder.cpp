/*
 * Keeps a table of ranks for each stage, where a type without an entry ranks 0.
 */
#include "engine/core/ExecutionOrder.h"

namespace engine {

int ExecutionOrder::Rank(Stage stage, const std::type_info& type) {
    const auto& ranks = Get<ExecutionOrder>().m_Ranks[static_cast<size_t>(stage)];
    const auto found = ranks.find(type);
    return found == ranks.end() ? 0 : found->second;
}

// Ranks count up from the first: two types sent to the front get -2 and -1.
void ExecutionOrder::Assign(Stage stage, std::initializer_list<std::type_index> types, int firstRank) {
    for (const std::type_index& type : types)
        Get<ExecutionOrder>().m_Ranks[static_cast<size_t>(stage)][type] = firstRank++;
}

} // namespace engine
