/*
 * Checks that terms are looked up and their numbered placeholders filled, and that only a failed
 * lookup is recorded as a fault.
 */
#include "platform/localisation/Localisation.h"
#include "support/EngineTest.h"

using platform::Localisation;
using LocalisationTest = EngineTest;

TEST_F(LocalisationTest, AMissingTermIsAFaultButAskingAfterOneIsNot) {
    EXPECT_EQ(Localisation::Get("UI/General/StageCount", 3), "Stage 3");
    EXPECT_TRUE(Localisation::IsTerm("UI/General/On"));
    EXPECT_FALSE(Localisation::IsTerm("Stage 3"));
    EXPECT_TRUE(TakeFaults().empty());
    // A missing term gives an empty text and one fault, whereas IsTerm above answered false
    // without any.
    EXPECT_EQ(Localisation::Get("UI/Nothing"), "");
    EXPECT_EQ(TakeFaults().size(), 1U);
}

TEST_F(LocalisationTest, OnlyNumberedPlaceholdersMeanAnything) {
    // The second argument is itself "{0}", which shows that inserted text is not filled again. A
    // number without an argument, such as {2}, stays as written, and doubled braces are no escape:
    // "{{0}}" gives "{7}".
    const std::map<std::string, std::string> cases{
        {"{1} of {0}, {1}", "{0} of 7, {0}"},
        {"100%s %n {} {x} {0:>9} {2} {0", "100%s %n {} {x} {0:>9} {2} {0"},
        {"{{0}}", "{7}"},
    };
    for (const auto& [text, filled] : cases)
        EXPECT_EQ(Localisation::Fill(text, 7, "{0}"), filled);
}
