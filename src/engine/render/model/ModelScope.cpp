/*
 * Resolves colour names and small arithmetic expressions against what the scope has been given and
 * then against its files. A colour goes from `ReadColor` to `NamedColor` and back again for as
 * long as one palette entry refers to another. A number goes through `TakeSum`, `TakeProduct` and
 * `TakeFactor`, which share one view and shorten it as they read. They report bad syntax by
 * returning NAN or leaving text over, and `ReadNumber` turns both into a ModelError.
 */
#include "engine/render/model/ModelScope.h"

#include "engine/math/Color.h"
#include "engine/render/model/ModelError.h"
#include "engine/render/model/Words.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr int MAX_PALETTE_DEPTH = 16;
/// Darkening heads for deep blue, since nothing in the game is grey or black.
constexpr Vec3 DARKEST{0.05f, 0.06f, 0.2f};

Vec4 ReadHex(std::string_view text) {
    try {
        return Color::Parse(text).Rgba();
    } catch (const std::invalid_argument&) {
        throw ModelError(fmt::format("'{}' is not #rrggbb or #rrggbbaa", text));
    }
}

bool Take(std::string_view& text, char expected) {
    const bool found = text.starts_with(expected);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

} // namespace

void ModelScope::SearchFirst(const FileChain& files) {
    // Inserting in front keeps the order within `files`, so its nearest file is now searched
    // before all others.
    m_Files.insert(m_Files.begin(), files.begin(), files.end());
}

void ModelScope::SearchLast(const FileChain& files) {
    m_Files.insert(m_Files.end(), files.begin(), files.end());
}

// try_emplace leaves names that are already set alone, so overrides have to be set before the
// defaults are added.
void ModelScope::AddDefaults(const Json& model) {
    if (model.contains("palette"))
        for (const auto& [name, value] : model["palette"].items())
            m_Colors.try_emplace(name, value.get<std::string>());
    // Unlike a palette entry, a default is worked out here, even if its name is already set, so
    // each `$name` in it must resolve now.
    if (model.contains("params"))
        for (const auto& [name, value] : model["params"].items())
            m_Parameters.try_emplace(name, ReadValue(value));
}

void ModelScope::SetColor(std::string_view name, const Swatch& swatch) {
    m_Colors.insert_or_assign(std::string(name), swatch);
}

void ModelScope::SetParameter(std::string_view name, float value) {
    m_Parameters.insert_or_assign(std::string(name), value);
}

// "leaf-20" is cut at the sign into "leaf" and -20, which mixes the colour 20% of the way to
// DARKEST; "leaf+20" goes 20% towards white. Alpha stays, since the limit carries the same one.
// Changes beyond 100 stop at the limit. A colour name therefore cannot contain '+' or '-'.
Swatch ModelScope::ReadColor(std::string_view text, int depth) const {
    const std::string_view name = text.substr(0, text.find_first_of("+-"));
    Swatch swatch = NamedColor(name, depth);
    if (name.size() < text.size()) {
        const float change = ReadNumber(text.substr(name.size())) / 100.0f;
        const Vec4 limit(change > 0.0f ? Vec3(1.0f) : DARKEST, swatch.rgba.a);
        swatch.rgba = glm::mix(swatch.rgba, limit, std::min(std::abs(change), 1.0f));
    }
    return swatch;
}

Swatch ModelScope::NamedColor(std::string_view name, int depth) const {
    if (name.starts_with('#'))
        return {ReadHex(name)};
    // These two are tested before any palette, so a palette cannot redefine them.
    if (name == "_Top" || name == "_Bottom")
        return {Vec4(1.0f), name == "_Top" ? 1.0f : 0.0f, name == "_Top" ? 0.0f : 1.0f};
    // Entries that name each other, such as a = "b" and b = "a", raise the depth at each step
    // until this stops them. An honest chain of references longer than the limit fails as well.
    if (depth > MAX_PALETTE_DEPTH)
        throw ModelError(fmt::format("the colour '{}' is defined by itself", name));
    if (const auto found = m_Colors.find(name); found != m_Colors.end()) {
        const auto* swatch = std::get_if<Swatch>(&found->second);
        return swatch ? *swatch : ReadColor(std::get<std::string>(found->second), depth + 1);
    }
    if (const Json* entry = FindEntry(m_Files, "palette", name))
        return ReadColor(entry->get_ref<const std::string&>(), depth + 1);
    // Coming last, this lets a palette give "white" another colour.
    if (name == "white")
        return {};
    throw ModelError(fmt::format("no colour is named '{}'", name));
}

float ModelScope::Parameter(std::string_view name) const {
    if (const auto found = m_Parameters.find(name); found != m_Parameters.end())
        return found->second;
    // An entry in a file's own "params" is taken as a plain JSON number and is not worked out as
    // an expression.
    if (const Json* entry = FindEntry(m_Files, "params", name))
        return entry->get<float>();
    throw ModelError(fmt::format("no parameter is named '{}'", name));
}

float ModelScope::ReadValue(const Json& value) const {
    return value.is_string() ? ReadNumber(value.get_ref<const std::string&>()) : value.get<float>();
}

std::vector<float> ModelScope::ReadNumbers(std::string_view text) const {
    std::vector<float> numbers;
    for (const std::string_view word : SplitWords(text, ','))
        numbers.push_back(ReadNumber(word));
    return numbers;
}

float ModelScope::ReadNumber(std::string_view text) const {
    std::string_view rest = text;
    const float value = TakeSum(rest);
    // Text left over means that reading stopped early, as with "0.5x". The second test catches
    // both the NAN of a failed factor and a division by zero.
    if (!rest.empty() || !std::isfinite(value))
        throw ModelError(fmt::format("'{}' is not a number", text));
    return value;
}

float ModelScope::TakeSum(std::string_view& text) const {
    float sum = TakeProduct(text);
    // The sign is only looked at here; `TakeFactor` takes it off and negates. So "5-2*3" becomes 5
    // + (-2 * 3) = -1.
    while (text.starts_with('+') || text.starts_with('-'))
        sum += TakeProduct(text);
    return sum;
}

float ModelScope::TakeProduct(std::string_view& text) const {
    float product = TakeFactor(text);
    while (true)
        if (Take(text, '*'))
            product *= TakeFactor(text);
        else if (Take(text, '/'))
            product /= TakeFactor(text);
        else
            return product;
}

float ModelScope::TakeFactor(std::string_view& text) const {
    if (Take(text, '-'))
        return -TakeFactor(text);
    // from_chars does not accept a leading '+', so it is removed first.
    Take(text, '+');
    if (Take(text, '(')) {
        const float value = TakeSum(text);
        return Take(text, ')') ? value : NAN;
    }
    if (Take(text, '$')) {
        // A parameter's name runs up to the next operator or closing bracket, so it cannot contain
        // any of these.
        const std::string_view name = text.substr(0, text.find_first_of("+-*/)"));
        text.remove_prefix(name.size());
        return Parameter(name);
    }
    // If no number can be read, from_chars leaves the value alone, and the NAN travels up to
    // `ReadNumber`.
    float value = NAN;
    text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), value).ptr - text.data());
    return value;
}

} // namespace engine
