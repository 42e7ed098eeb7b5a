/*
 * Sorts the words of one line into plain words, options, colour overrides and parameter overrides,
 * all kept as views into the caller's text. Only the sorting happens in the constructor. Values
 * are worked out by the scope when `Number`, `Count` or `Vector` asks for them, so a bad number
 * shows up at that point, whereas an unknown option throws at once.
 */
#include "engine/render/model/ModelLine.h"

#include "engine/render/model/ModelError.h"
#include "engine/render/model/Words.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

namespace {

constexpr int MAX_COUNT = 512;

// clang-format off
constexpr std::string_view OPTIONS[] = {
    "bevel", "n", "m", "arc", "curve", "mid", "hang", "taper", "lean", "rough", "open", "top", "slope",
    "ground", "noshadow", "detail", "checker", "glow", "alpha", "fade", "slot",
    "at", "x", "y", "z", "rot", "rx", "ry", "rz", "scale",
    "repeat", "step", "turn", "grow", "ring", "axis", "sweep", "scatter", "area", "vary", "seed", "mirror", "if",
    "hidden", "material", "skin"};
// clang-format on

ModelLine::Option CutAt(std::string_view word, char separator) {
    // A word without the separator gets an empty second half, which is how "open" and "open=" come
    // to mean the same.
    const size_t cut = word.find(separator);
    return {word.substr(0, cut), cut == std::string_view::npos ? std::string_view() : word.substr(cut + 1)};
}

} // namespace

ModelLine::ModelLine(std::string_view text, size_t namingWords, const ModelScope& scope)
    : m_Text(text), m_Scope(scope) {
    for (const std::string_view word : SplitWords(text, ' '))
        if (m_Words.size() < namingWords)
            m_Words.push_back(word);
        else
            AddWord(word);
}

// The order of the tests matters. "$h=2" overrides a parameter, but "$h" alone has no value and
// ends up as a plain word. A colon marks a colour override before options are considered. Of the
// rest, "0.4" is plain because it does not start with a letter, and "y=0.2" must be a listed
// option.
void ModelLine::AddWord(std::string_view word) {
    const Option option = CutAt(word, '=');
    if (word.starts_with('$') && !option.second.empty())
        m_ParameterOverrides.emplace_back(option.first.substr(1), option.second);
    else if (word.find(':') != std::string_view::npos)
        m_ColorOverrides.push_back(CutAt(word, ':'));
    else if (std::isalpha(static_cast<unsigned char>(word.front())) == 0)
        m_Words.push_back(word);
    else if (std::ranges::find(OPTIONS, option.first) != std::end(OPTIONS))
        m_Options.push_back(option);
    else
        throw ModelError(fmt::format("there is no option '{}'", option.first));
}

std::string_view ModelLine::Word(size_t index) const {
    if (index >= m_Words.size())
        throw ModelError("the line is too short");
    return m_Words[index];
}

std::optional<std::string_view> ModelLine::Find(std::string_view key) const {
    // When an option is written twice, the first one counts.
    const auto found = std::ranges::find(m_Options, key, &Option::first);
    return found == m_Options.end() ? std::nullopt : std::optional(found->second);
}

float ModelLine::Number(std::string_view key, float fallback) const {
    const auto value = Find(key);
    if (!value)
        return fallback;
    return value->empty() ? 1.0f : m_Scope.ReadNumber(*value);
}

int ModelLine::Count(std::string_view key, int fallback, int least) const {
    const float count = Number(key, static_cast<float>(fallback));
    // The range is checked on the float, before the cast could overflow. The fallback is checked
    // too, so it must not be below `least`. A fraction is cut off: 2.9 gives 2.
    if (count < static_cast<float>(least) || count > MAX_COUNT)
        throw ModelError(fmt::format("'{}' must be from {} to {}", key, least, MAX_COUNT));
    return static_cast<int>(count);
}

Vec3 ModelLine::Vector(std::string_view key, Vec3 fallback) const {
    const auto value = Find(key);
    if (!value)
        return fallback;
    const std::vector<float> numbers = m_Scope.ReadNumbers(*value);
    // Two numbers leave the height at the fallback: "2,3" with a fallback of (1, 1, 1) gives (2,
    // 1, 3).
    switch (numbers.size()) {
    case 1:
        return Vec3(numbers[0]);
    case 2:
        return {numbers[0], fallback.y, numbers[1]};
    case 3:
        return {numbers[0], numbers[1], numbers[2]};
    default:
        throw ModelError(fmt::format("'{}' takes one to three numbers", key));
    }
}

} // namespace engine
