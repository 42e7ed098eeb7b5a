#include "platform/formats/Json.h"
#include "platform/formats/Texts.h"
#include "platform/formats/XmlDocument.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <map>

using namespace platform;
using testing::HasSubstr;
using testing::Not;

namespace {

std::string Repeat(const std::string& text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

TEST(Json, RefusesDeepNestingButNotBracketsInTexts) {
    EXPECT_TRUE(ParseJson(Repeat("[", MAX_JSON_DEPTH) + Repeat("]", MAX_JSON_DEPTH)).is_array());
    EXPECT_TRUE(ParseJson(Repeat("[", 500'000) + Repeat("]", 500'000)).is_null());
    EXPECT_TRUE(ParseJson("\"\\\"" + Repeat("[", 1000) + "\"").is_string());
    EXPECT_TRUE(ParseJson("{\"a\": 1e999}").is_null());
}

TEST(Json, RefusesAnObjectTooWideForAFrameButNotALongList) {
    EXPECT_TRUE(ParseJson("{" + Repeat("\"a\": 1,", 100'000) + "\"b\": 2}").is_null());
    EXPECT_TRUE(ParseJson("[" + Repeat("{\"a\": 1, \"b\": 2},", 20'000) + "0]").is_array());
    EXPECT_TRUE(ParseJson("]]:").is_null());
}

TEST(Json, RefusesTooManyValuesAndNestingThatHasThemCopiedOverAndOver) {
    const std::string list = "[" + Repeat("0,", 20'000) + "0]";
    EXPECT_TRUE(ParseJson("{\"a\": " + list + ", \"b\": 0, \"c\": 0}").is_object());
    EXPECT_TRUE(ParseJson(Repeat("{\"a\": ", 60) + list + Repeat(", \"b\": 0, \"c\": 0}", 60)).is_null());
    EXPECT_TRUE(ParseJson("[" + Repeat("[],", 600'000) + "0]").is_null());
}

TEST(Json, SaysWhyATextIsNotOneObjectAndQuotesNoneOfIt) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {" \n", "it is empty"},
        {R"({"secret": )", "it is cut short after 11 bytes"},
        {R"({"secret": "abc)", "it is cut short after 15 bytes"},
        {Repeat("[", 65) + Repeat("]", 65), "it nests deeper than 64 levels"},
        {"{" + Repeat("\"secret\": 1,", 100'000) + "\"b\": 2}", "it holds too many values to read in one frame"},
        {"{\"secret\": \"\xc3\x28\"}", "it is not UTF-8"},
        {R"({"secret": nul})",
         "it is not JSON at line 1, column 15: syntax error while parsing value - invalid literal"},
        {"{}\n{}", "it is not JSON at line 2, column 1"},
        {R"({"secret": 1e999})", "a number in it is too large"},
        {R"(["secret"])", "it is a list, not an object"},
        {R"("secret")", "it is a text, not an object"},
    };
    for (const auto& [text, reason] : cases) {
        std::string problem;
        EXPECT_TRUE(ParseJsonObject(text, problem).is_null()) << text.substr(0, 40);
        EXPECT_THAT(problem, AllOf(HasSubstr(reason), Not(HasSubstr("secret")))) << text.substr(0, 40);
    }
    std::string problem = "stale";
    EXPECT_EQ(ParseJsonObject(R"({"a": [1]})", problem), Json::parse(R"({"a": [1]})"));
    EXPECT_EQ(problem, "");
}

TEST(Texts, TellsWellFormedUtf8FromEveryKindOfMalformedText) {
    for (const std::string good :
         {"", "plain", "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80", "\xf4\x8f\xbf\xbf", "\xed\x9f\xbf"})
        EXPECT_TRUE(IsUtf8(good)) << good;
    // A stray, a long form, a surrogate, past U+10FFFF, cut short, a lone continuation.
    for (const std::string bad : {"\xff", "\xc0\xaf", "\xe0\x80\xaf", "\xf0\x8f\xbf\xbf", "\xed\xa0\x80",
                                  "\xf4\x90\x80\x80", "a\xe2\x82", "\xc3", "\x80", "\xc3\xa9\xa9"})
        EXPECT_FALSE(IsUtf8(bad)) << bad;
}

TEST(Texts, QuotesOutsideTextOnOneShortLine) {
    EXPECT_EQ(Quoted("graph\"URL\"\n"), R"("graph\"URL\"\n")");
    const std::string flood = Repeat("\xc3\xa9", 2'500'000);
    const std::string quoted = Quoted(flood);
    EXPECT_LT(quoted.size(), 200U);
    EXPECT_TRUE(quoted.starts_with("\"\xc3\xa9\xc3\xa9")) << quoted;
    EXPECT_TRUE(quoted.ends_with("... (5000000 bytes)")) << quoted;
    EXPECT_TRUE(IsUtf8(quoted)) << quoted;
    // Where a line gives the value bare, it is cut the same way, and still kept on its line.
    EXPECT_EQ(Capped("_B"), "_B");
    EXPECT_EQ(Capped("a\nb"), R"(a\nb)");
    EXPECT_TRUE(Capped(flood).starts_with("\xc3\xa9\xc3\xa9"));
    EXPECT_TRUE(Capped(flood).ends_with("\xa9... (5000000 bytes)"));
    EXPECT_LT(Capped(flood).size(), 200U);
}

TEST(Texts, KeepsANameFromOutsideOnOneLineOfWhatCanBeSeen) {
    const std::map<std::string, std::string> cases{
        {"Ann\nBo\nCy\nDee\nEve", "Ann Bo Cy Dee Eve"},
        {"\t Ann \r\n\x7f\u0085 Bo\u2028Cy \x01", "Ann Bo Cy"},
        // Blanks of every width, and names made of them alone.
        {"Ann\u00a0\u3000\u2003Bo", "Ann Bo"},
        {"   ", ""},
        {"\n\u200b\u202e \ufeff", ""},
        // An override that would run the rest backwards, marks and isolates, zero-width spaces and a soft hyphen.
        {"\u202eevE\u202c \u200fA\u2066n\u2069n", "evE Ann"},
        {"B\u200bo\u00ad\u2060b", "Bob"},
        {"A\u206an\u206fn\ufff9 \ufffb", "Ann"},
        // A joiner shapes the letters on either side of it, and means nothing anywhere else.
        {"\U0001f469\u200d\U0001f680", "\U0001f469\u200d\U0001f680"},
        {"\u200dAnn\u200c \u200d", "Ann"},
        {"\u0645\u200c\u064a", "\u0645\u200c\u064a"},
        // Letters of any script stay, and a stray byte goes.
        {"Zo\u00eb \u5c0f\u6797"
         "\xff",
         "Zo\u00eb \u5c0f\u6797"},
        {"[TimeLeft] {0}", "[TimeLeft] {0}"},
    };
    for (const auto& [name, line] : cases)
        EXPECT_EQ(OneLineName(name), line) << Quoted(name);
}

TEST(Texts, CutsOutsideTextBetweenCharactersAndNoEarlier) {
    constexpr std::size_t LIMIT = 100;
    for (const std::string character : {"\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x8f\x82"})
        for (std::size_t offset = 0; offset < character.size(); ++offset)
            // Many characters after a few letters, and a single one that the limit reaches at each of its bytes,
            // the last included, where the text is only one byte too long.
            for (const std::size_t lead : {offset, LIMIT - offset}) {
                const std::string text = std::string(lead, 'a') + Repeat(character, lead == offset ? 60 : 1);
                const std::string capped = Capped(text);
                const std::string kept = capped.substr(0, capped.find("..."));
                const std::string said = "... (" + std::to_string(text.size()) + " bytes)";
                EXPECT_TRUE(text.starts_with(kept) && IsUtf8(kept)) << lead << " before " << character.size();
                EXPECT_EQ((kept.size() - lead) % character.size(), 0U) << lead << " before " << character.size();
                EXPECT_GT(kept.size() + character.size(), 100U) << lead << " before " << character.size();
                EXPECT_EQ(capped, kept + said);
                EXPECT_EQ(Quoted(text), '"' + kept + '"' + said);
            }
}

TEST(Xml, RefusesDeepNestingAndCrowdsOfNodesAndKeepsWhatItHeld) {
    XmlDocument document;
    document.Load("<a>one <b>two</b></a>");
    EXPECT_THROW(document.Load(Repeat("<a>", 200'000) + Repeat("</a>", 200'000)), std::runtime_error);
    EXPECT_THROW(document.Load("<a>" + Repeat("<b/>", 400'000) + "</a>"), std::runtime_error);
    EXPECT_THROW(document.Load("<a><b></a>"), std::runtime_error);
    EXPECT_THROW(document.Load("<a>caf\xe9</a>"), std::runtime_error);
    // References that would expand to bytes that are not UTF-8, cut a value short, or name a control character or a
    // noncharacter, which a page could only draw as a question mark.
    for (const std::string reference : {"&#xD800;", "&#55296;", "&#x110000;", "&#x100000041;", "&#0;", "&#x0000;",
                                        "&#x1B;", "&#27;", "&#x1;", "&#x1f;", "&#xFFFE;", "&#65535;", "&#x7F;",
                                        "&#x85;", "&#x9B;", "&#xFDD0;", "&#xFDEF;", "&#x1FFFF;", "&#x10FFFE;"}) {
        EXPECT_THROW(document.Load("<a>x" + reference + "y</a>"), std::runtime_error) << reference;
        EXPECT_THROW(document.Load(R"(<a t="x)" + reference + R"(y"/>)"), std::runtime_error) << reference;
    }
    // The same written as they are, wherever they stand.
    const std::vector<std::string> raws = {
        "\x1b",   "\x01",   std::string(1, '\0'), "\x0b",      "\xef\xbf\xbe", "\xef\xbf\xbf", "\x7f", "\u0085",
        "\u009b", "\ufdd0", "\U0001fffe",         "\U0010ffff"};
    for (const std::string& raw : raws) {
        EXPECT_THROW(document.Load("<a>x" + raw + "[31my</a>"), std::runtime_error) << Quoted(raw);
        EXPECT_THROW(document.Load("<a t='x" + raw + "y'/>"), std::runtime_error) << Quoted(raw);
        EXPECT_THROW(document.Load("<a><![CDATA[" + raw + "]]><!--" + raw + "--></a>"), std::runtime_error)
            << Quoted(raw);
    }
    EXPECT_EQ(document.Root().SelectSingleNode("a").InnerText(), "one two");
    EXPECT_FALSE(document.Root().SelectSingleNode("a[["));
    // Tab and the line breaks are text, and so is what lies either side of the noncharacters.
    document.Load("<a>x\t&#9;&#10;&#13;&#xFFFD;\xef\xbf\xbd&#x10000;\xef\xbf\xbc\ny&#xA0;\u00a0&#xFDCF;\ufdf0</a>");
    EXPECT_EQ(document.Root().InnerText(),
              "x\t\t\n\r\xef\xbf\xbd\xef\xbf\xbd\xf0\x90\x80\x80\xef\xbf\xbc\ny\u00a0\u00a0\ufdcf\ufdf0");
}

TEST(Xml, ExpandsNoEntityOfTheDocumentsOwn) {
    XmlDocument document;
    document.Load(R"(<!DOCTYPE a [<!ENTITY x SYSTEM "file:///etc/passwd"><!ENTITY y "yy">]><a>&x;&y;&amp;</a>)");
    EXPECT_EQ(document.Root().InnerText(), "&x;&y;&");
    // What is not a reference stays as it is; a reference to a line break survives the spacing of attributes.
    document.Load(
        "<a t='&#x41;&#233;&lt;&#xZZ;&#;&#X41;&#10;\n&apos;'>&#x1F600;&quot;&gt;&amp;amp;<![CDATA[&#0;]]></a>");
    EXPECT_EQ(document.Root().SelectSingleNode("a").Attribute("t"), "A\xc3\xa9<&#xZZ;&#;&#X41;\n '");
    EXPECT_EQ(document.Root().InnerText(), "\xf0\x9f\x98\x80\">&amp;&#0;");
}

} // namespace
