#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
namespace detail {

inline constexpr int LOWEST_NAMED = -1;
inline constexpr int NAMED_COUNT = 129;

/// The compiler spells the member out in this function's own signature, or a cast when the value is no member.
template <auto Value>
constexpr std::string_view MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class Enum>
inline constexpr auto MEMBER_NAMES = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array{MemberName<static_cast<Enum>(Index + LOWEST_NAMED)>()...};
}
(std::make_integer_sequence<int, NAMED_COUNT>());

} // namespace detail

/// The member's name as declared, for scoped enumerations and values from -1 to 127; otherwise the number.
template <class Enum>
std::string EnumName(Enum value) {
    const auto number = static_cast<long long>(value);
    const auto index = static_cast<size_t>(number - detail::LOWEST_NAMED);
    const auto& names = detail::MEMBER_NAMES<Enum>;
    return index < names.size() && !names[index].empty() ? std::string(names[index]) : std::to_string(number);
}

/// As resource paths spell it.
template <class Enum>
std::string LowerEnumName(Enum value) {
    std::string name = EnumName(value);
    for (char& letter : name)
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    return name;
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (int index = 0; index < detail::NAMED_COUNT && !name.empty(); ++index)
        if (detail::MEMBER_NAMES<Enum>[static_cast<size_t>(index)] == name)
            return static_cast<Enum>(index + detail::LOWEST_NAMED);
    return std::nullopt;
}

} // namespace engine
