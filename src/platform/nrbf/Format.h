#pragma once

#include "platform/nrbf/Nrbf.h"

#include <bit>

/// The format's codes, shared by the writer and the reader.
namespace platform::nrbf {

static_assert(std::endian::native == std::endian::little, "values are copied to and from the stream as they lie");

enum class RecordType : std::uint8_t {
    STREAM_HEADER = 0,
    CLASS_WITH_MEMBERS_AND_TYPES = 5,
    MEMBER_REFERENCE = 9,
    MESSAGE_END = 11,
    BINARY_LIBRARY = 12,
    ARRAY_SINGLE_PRIMITIVE = 15,
};

enum class BinaryType : std::uint8_t { PRIMITIVE = 0, PRIMITIVE_ARRAY = 7 };

enum class PrimitiveType : std::uint8_t { BOOLEAN = 1, INT32 = 8, SINGLE = 11 };

constexpr std::int32_t MAJOR_VERSION = 1;
constexpr std::int32_t MINOR_VERSION = 0;

/// A text's length is written seven bits to a byte, low bits first; the top bit says that another byte follows.
constexpr unsigned LENGTH_BITS = 7;
constexpr unsigned LENGTH_CONTINUES = 1U << LENGTH_BITS;

/// Calls `use` with the member's values as a span; a primitive is a span of one.
template <class Use>
auto WithElements(const Member& member, Use use) {
    return std::visit(
        [&](auto value) {
            if constexpr (std::is_pointer_v<decltype(value)>)
                return use(std::span(value, 1));
            else
                return use(value);
        },
        member.m_Value);
}

inline bool IsArray(const Member& member) {
    return std::visit([](auto value) { return !std::is_pointer_v<decltype(value)>; }, member.m_Value);
}

inline BinaryType BinaryTypeOf(const Member& member) {
    return IsArray(member) ? BinaryType::PRIMITIVE_ARRAY : BinaryType::PRIMITIVE;
}

inline PrimitiveType PrimitiveTypeOf(const Member& member) {
    return WithElements(member, []<class T>(std::span<T>) {
        if constexpr (std::is_same_v<T, bool>)
            return PrimitiveType::BOOLEAN;
        else
            return std::is_same_v<T, float> ? PrimitiveType::SINGLE : PrimitiveType::INT32;
    });
}

inline std::int32_t LengthOf(const Member& member) {
    return WithElements(member, [](auto elements) { return static_cast<std::int32_t>(elements.size()); });
}

} // namespace platform::nrbf
