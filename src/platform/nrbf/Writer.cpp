/*
 * Builds the whole stream in one string, in the order in which the reader takes it apart: header,
 * library, class description, member values, arrays, end. Values are appended as their raw bytes,
 * so the static type of each argument to Put fixes its width in the stream. Arrays are only
 * referred to among the member values and follow after them, tied by ids that two separate passes
 * over the members count alike.
 */
#include "platform/nrbf/Format.h"

#include <array>

namespace platform::nrbf {
namespace {

constexpr std::int32_t NO_HEADERS = -1;
constexpr std::int32_t ROOT_ID = 1;
constexpr std::int32_t LIBRARY_ID = 2;
// Array ids count up from here and so stay clear of the root's and the library's.
constexpr std::int32_t FIRST_ARRAY_ID = 3;

class Writer {
public:
    explicit Writer(const Record& record) : m_Record(record) {}

    // Moves the finished string out, so a Writer serves for one call.
    std::string WriteStream() {
        Put(RecordType::STREAM_HEADER, ROOT_ID, NO_HEADERS, MAJOR_VERSION, MINOR_VERSION);
        Put(RecordType::BINARY_LIBRARY, LIBRARY_ID, m_Record.m_Library);
        PutClass();
        PutMemberValues();
        PutArrays();
        Put(RecordType::MESSAGE_END);
        return std::move(m_Stream);
    }

private:
    void PutClass() {
        const auto& members = m_Record.m_Members;
        Put(RecordType::CLASS_WITH_MEMBERS_AND_TYPES, ROOT_ID, m_Record.m_ClassName,
            static_cast<std::int32_t>(members.size()));
        for (const Member& member : members)
            Put(member.m_Name);
        for (const Member& member : members)
            Put(BinaryTypeOf(member));
        for (const Member& member : members)
            Put(PrimitiveTypeOf(member));
        Put(LIBRARY_ID);
    }

    void PutMemberValues() {
        std::int32_t arrayId = FIRST_ARRAY_ID;
        for (const Member& member : m_Record.m_Members) {
            if (IsArray(member))
                Put(RecordType::MEMBER_REFERENCE, arrayId++);
            else
                PutElements(member);
        }
    }

    void PutArrays() {
        // Restarts the count of PutMemberValues over the same members in the same order. For a
        // bool, an int array and a float array, both passes give the arrays 3 and 4; skipping a
        // member in one pass alone would cross the references.
        std::int32_t arrayId = FIRST_ARRAY_ID;
        for (const Member& member : m_Record.m_Members) {
            if (IsArray(member)) {
                Put(RecordType::ARRAY_SINGLE_PRIMITIVE, arrayId++, LengthOf(member), PrimitiveTypeOf(member));
                PutElements(member);
            }
        }
    }

    void PutElements(const Member& member) {
        WithElements(member, [this](auto elements) {
            for (const auto element : elements)
                Put(element);
        });
    }

    template <class... Values>
    void Put(Values... values) {
        (Append(values), ...);
    }

    template <class T>
    void Append(T value) {
        // An int32 constant passed as a wider type would shift everything after it.
        const auto bytes = std::bit_cast<std::array<char, sizeof(T)>>(value);
        m_Stream.append(bytes.data(), bytes.size());
    }

    void Append(std::string_view text) {
        std::size_t length = text.size();
        // The cast keeps the low eight bits, with the top one set to announce another byte. A
        // length of 300 becomes 0xAC, then 300 >> 7 = 2 ends it.
        for (; length >= LENGTH_CONTINUES; length >>= LENGTH_BITS)
            Append(static_cast<std::uint8_t>(length | LENGTH_CONTINUES));
        Append(static_cast<std::uint8_t>(length));
        m_Stream.append(text);
    }

    const Record& m_Record;
    std::string m_Stream;
};

} // namespace

std::string Write(const Record& record) {
    return Writer(record).WriteStream();
}

} // namespace platform::nrbf
