/*
 * Walks a stream once from front to back and copies its values into the variables that a record is
 * bound to. Each step cuts bytes off the front of one shared remainder and compares them with what
 * the record calls for; the first mismatch throws. The order of the calls in ReadStream is
 * therefore the layout of the format and cannot be changed on its own. The member names settle the
 * order in which types and values follow, and the ids met among the values later pair each array
 * with its member.
 */
#include "platform/nrbf/Format.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace platform::nrbf {
namespace {

// Five bytes of seven bits carry up to 35 bits, which is why TakeText gathers the length in 64.
constexpr unsigned MAX_LENGTH_BYTES = 5;

void Require(bool condition, const char* problem) {
    if (!condition)
        throw FormatError(problem);
}

class Reader {
public:
    Reader(std::string_view stream, const Record& record) : m_Stream(stream), m_Rest(stream), m_Record(record) {}

    /// Answers how many bytes the stream took.
    std::size_t ReadStream() {
        const std::int32_t rootId = ReadHeader();
        const std::int32_t libraryId = ReadLibrary();
        ReadClass(rootId, libraryId);
        ReadMemberValues();
        // The arrays may come in any order. Each one read leaves the map, so the loop ends when no
        // member still waits.
        while (!m_AwaitedArrays.empty())
            ReadReferencedArray();
        Expect(RecordType::MESSAGE_END, "the message does not end after its record");
        // The remainder is always a tail of the stream, so the distance between their starts is
        // the number of bytes consumed.
        return static_cast<std::size_t>(m_Rest.data() - m_Stream.data());
    }

private:
    std::int32_t ReadHeader() {
        Expect(RecordType::STREAM_HEADER, "no stream header");
        const auto rootId = Take<std::int32_t>();
        Take<std::int32_t>(); // The header id, which only remote calls use.
        Expect(MAJOR_VERSION, "unknown format version");
        Expect(MINOR_VERSION, "unknown format version");
        return rootId;
    }

    std::int32_t ReadLibrary() {
        Expect(RecordType::BINARY_LIBRARY, "no library record");
        const auto libraryId = Take<std::int32_t>();
        Require(TakeText() == m_Record.m_Library, "another library");
        return libraryId;
    }

    void ReadClass(std::int32_t rootId, std::int32_t libraryId) {
        Expect(RecordType::CLASS_WITH_MEMBERS_AND_TYPES, "no class record");
        Expect(rootId, "the class record is not the root");
        Require(TakeText() == m_Record.m_ClassName, "another class");
        ReadMemberNames();
        // The stream lists the kinds of all members first and their element types afterwards,
        // hence two loops. A bool followed by a float array reads as 0, 7 and then 1, 11.
        for (const Member* member : m_StreamOrder)
            Expect(BinaryTypeOf(*member), "a member of another type");
        for (const Member* member : m_StreamOrder)
            Expect(PrimitiveTypeOf(*member), "a member of another type");
        Expect(libraryId, "a class of another library");
    }

    void ReadMemberNames() {
        const auto& members = m_Record.m_Members;
        Expect(static_cast<std::int32_t>(members.size()), "another number of members");
        // Names are matched whatever their order. As unknown and repeated ones throw, reaching the
        // full count proves that each member was named once.
        while (m_StreamOrder.size() < members.size()) {
            const auto member = std::ranges::find(members, TakeText(), &Member::m_Name);
            Require(member != members.end(), "an unknown member");
            Require(std::ranges::count(m_StreamOrder, &*member) == 0, "a member named twice");
            m_StreamOrder.push_back(&*member);
        }
    }

    void ReadMemberValues() {
        for (const Member* member : m_StreamOrder) {
            if (IsArray(*member)) {
                Expect(RecordType::MEMBER_REFERENCE, "an array member without its array");
                // An id already in the map makes emplace fail; otherwise one array would have to
                // fill two variables.
                Require(m_AwaitedArrays.emplace(Take<std::int32_t>(), member).second, "two members share an array");
            } else {
                ReadElements(*member);
            }
        }
    }

    void ReadReferencedArray() {
        Expect(RecordType::ARRAY_SINGLE_PRIMITIVE, "a referenced array is missing");
        // Extracting the entry also makes a second array with the same id fail the next check.
        const auto awaited = m_AwaitedArrays.extract(Take<std::int32_t>());
        Require(!awaited.empty(), "an array that no member refers to");
        const Member& member = *awaited.mapped();
        // The bound span sets the length, and the stream has to agree before any element is
        // written.
        Expect(LengthOf(member), "an array of another length");
        Expect(PrimitiveTypeOf(member), "an array of another type");
        ReadElements(member);
    }

    void ReadElements(const Member& member) {
        WithElements(member, [this]<class T>(std::span<T> elements) {
            for (T& element : elements) {
                // Any byte but zero counts as true; copying such a byte straight into a bool would
                // be undefined behaviour.
                if constexpr (std::is_same_v<T, bool>)
                    element = Take<std::uint8_t>() != 0;
                else
                    element = Take<T>();
            }
        });
    }

    template <class T>
    void Expect(T value, const char* problem) {
        // The type of the expected value decides how many bytes are taken: one for the
        // enumerations, four for an std::int32_t.
        Require(Take<T>() == value, problem);
    }

    template <class T>
    T Take() {
        T value{};
        // Values lie unaligned in the stream, so they are copied out rather than read through a
        // cast pointer.
        std::memcpy(&value, TakeBytes(sizeof(T)).data(), sizeof(T));
        return value;
    }

    std::string_view TakeText() {
        std::uint64_t length = 0;
        for (unsigned index = 0; index < MAX_LENGTH_BYTES; ++index) {
            const std::uint64_t byte = Take<std::uint8_t>();
            // The bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
            length |= (byte % LENGTH_CONTINUES) << (index * LENGTH_BITS);
            if (byte < LENGTH_CONTINUES)
                return TakeBytes(length);
        }
        throw FormatError("a text's length never ends");
    }

    std::string_view TakeBytes(std::uint64_t count) {
        // Must come before the cut: substr would quietly shorten the text, and remove_prefix past
        // the end is undefined.
        Require(count <= m_Rest.size(), "the stream is cut short");
        const std::string_view bytes = m_Rest.substr(0, count);
        m_Rest.remove_prefix(count);
        return bytes;
    }

    const std::string_view m_Stream;
    std::string_view m_Rest;
    const Record& m_Record;
    // Points into the record's own vector, which must not change while the reader works.
    std::vector<const Member*> m_StreamOrder;
    std::map<std::int32_t, const Member*> m_AwaitedArrays;
};

} // namespace

void Read(std::string_view stream, const Record& record) {
    Require(ReadLeading(stream, record) == stream.size(), "something follows the message");
}

std::size_t ReadLeading(std::string_view bytes, const Record& record) {
    return Reader(bytes, record).ReadStream();
}

} // namespace platform::nrbf
