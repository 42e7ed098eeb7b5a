#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// [MS-NRBF] streams whose root is one class record of primitives and primitive arrays.
namespace platform::nrbf {

/// One member of a class record, bound to the variable that holds its value. An array's length is part of its type.
struct Member {
    using Value =
        std::variant<bool*, std::int32_t*, float*, std::span<bool>, std::span<std::int32_t>, std::span<float>>;

    std::string_view m_Name;
    Value m_Value;
};

/// A class as a stream names it, bound to one object of that class.
struct Record {
    std::string_view m_Library;
    std::string_view m_ClassName;
    std::vector<Member> m_Members;
};

/// The stream is damaged, or holds something other than the expected record.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The bytes of a whole stream, from its header to its message end.
std::string Write(const Record& record);

/// Fills the variables that `record` is bound to. The stream must hold exactly that class with exactly those members,
/// in any order, so nothing in it can size an allocation or name a type to build.
/// Throws FormatError, and may by then have filled some of the variables.
void Read(std::string_view stream, const Record& record);
/// As `Read`, for a stream that other bytes may follow, which it leaves unread. Answers the length of the stream.
std::size_t ReadLeading(std::string_view bytes, const Record& record);

} // namespace platform::nrbf
