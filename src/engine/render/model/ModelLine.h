#pragma once

#include "engine/render/model/ModelScope.h"

#include <optional>

namespace engine {

/// One line of a model, such as "cone leaf 0.4 0.5 y=0.2 open", cut into plain words and options.
/// It refers to the text and the scope, which must outlive it. Throws ModelError for what it cannot read.
class ModelLine {
public:
    using Option = std::pair<std::string_view, std::string_view>;

    /// The first `namingWords` words are never taken for options.
    ModelLine(std::string_view text, size_t namingWords, const ModelScope& scope);

    std::string_view Text() const { return m_Text; }
    const ModelScope& Scope() const { return m_Scope; }

    // Plain words
    size_t WordCount() const { return m_Words.size(); }
    std::string_view Word(size_t index) const;

    // Options
    std::optional<std::string_view> Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key).has_value(); }
    /// An option without a value reads as 1.
    float Number(std::string_view key, float fallback) const;
    bool Flag(std::string_view key, bool fallback) const { return Number(key, fallback ? 1 : 0) != 0; }
    int Count(std::string_view key, int fallback, int least) const;
    /// One number stands for all three, and two for x and z.
    Vec3 Vector(std::string_view key, Vec3 fallback) const;

    /// "old:new" and "$name=value" on a `use` line.
    const std::vector<Option>& ColorOverrides() const { return m_ColorOverrides; }
    const std::vector<Option>& ParameterOverrides() const { return m_ParameterOverrides; }

private:
    void AddWord(std::string_view word);

    std::string_view m_Text;
    const ModelScope& m_Scope;
    std::vector<std::string_view> m_Words;
    std::vector<Option> m_Options;
    std::vector<Option> m_ColorOverrides;
    std::vector<Option> m_ParameterOverrides;
};

} // namespace engine
