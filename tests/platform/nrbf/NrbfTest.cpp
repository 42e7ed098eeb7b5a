/*
 * Writes records to byte streams and reads them back through the same kind of binding, which ties
 * member names to the fields of a Sample. Members are matched by name, and any other difference
 * between the stream and the record expected is a FormatError. Read demands that the stream fill
 * the whole input, while ReadLeading accepts bytes after it and reports its length.
 */
#include "platform/nrbf/Nrbf.h"

#include <gtest/gtest.h>

#include <array>

using namespace platform::nrbf;

namespace {

struct Sample {
    // The record refers to this object's own fields: writing takes the values from them and
    // reading stores into them. The Sample must therefore outlive the record.
    Record Bind(std::string_view className = "Sample") {
        return {"Library", className, {{"flag", &flag}, {"counts", counts}, {"ratio", &ratio}, {"marks", marks}}};
    }
    bool operator==(const Sample&) const = default;

    bool flag = false;
    std::array<std::int32_t, 2> counts{};
    float ratio = 0;
    std::array<bool, 3> marks{};
};

// 0.25 has an exact binary form, so the samples can be compared with plain equality.
const Sample FILLED{true, {-7, 1 << 30}, 0.25f, {false, true, true}};

TEST(Nrbf, ReadsMembersByNameWhateverTheirOrderAndHoweverLongTheNames) {
    // A length of 20000 does not fit in two groups of seven bits, which end at 16383, so the
    // name's length prefix takes three bytes.
    const std::string longName(20000, 'n');
    Sample written = FILLED;
    Record record = written.Bind(longName);
    std::reverse(record.m_Members.begin(), record.m_Members.end());

    Sample read;
    Read(Write(record), read.Bind(longName));
    EXPECT_EQ(read, FILLED);
}

TEST(Nrbf, RefusesAnyOtherRecord) {
    std::array<std::int32_t, 3> longer{};
    std::array<float, 2> floats{};
    // Indexes follow the order in Bind: 0 is flag, 1 is counts, 2 is ratio. The repeated member
    // replaces ratio with a second flag, so the number of members stays right and only the names
    // give it away.
    const std::pair<const char*, std::function<void(Record&)>> changes[]{
        {"library", [](Record& record) { record.m_Library = "Other"; }},
        {"class", [](Record& record) { record.m_ClassName = "Other"; }},
        {"member name", [](Record& record) { record.m_Members[0].m_Name = "other"; }},
        {"repeated member", [](Record& record) { record.m_Members[2] = record.m_Members[0]; }},
        {"missing member", [](Record& record) { record.m_Members.pop_back(); }},
        {"array length", [&](Record& record) { record.m_Members[1].m_Value = longer; }},
        {"element type", [&](Record& record) { record.m_Members[1].m_Value = floats; }},
        {"primitive for an array", [&](Record& record) { record.m_Members[1].m_Value = longer.data(); }},
    };
    Sample sample;
    for (const auto& [what, change] : changes) {
        // A fresh record for each case keeps the changes from adding up.
        Record other = sample.Bind();
        change(other);
        EXPECT_THROW(Read(Write(other), sample.Bind()), FormatError) << what;
    }
    EXPECT_THROW(Read(Write(sample.Bind()) + '\0', sample.Bind()), FormatError);
}

TEST(Nrbf, ReadsAStreamThatOtherBytesFollowAndSaysWhereItEnds) {
    Sample written = FILLED;
    const std::string stream = Write(written.Bind());
    for (const std::string& after : {std::string(), std::string(1, '\0'), Write(Sample().Bind())}) {
        Sample read;
        EXPECT_EQ(ReadLeading(stream + after, read.Bind()), stream.size());
        EXPECT_EQ(read, FILLED);
    }
    Sample read;
    // The length is unchanged and only the last byte differs, so the end of the stream has to be
    // checked by value.
    EXPECT_THROW(ReadLeading(stream.substr(0, stream.size() - 1) + "\x0c", read.Bind()), FormatError);
}

} // namespace
