/*
 * Checks the reminders that the complete game schedules when it is paused, using its real texts
 * and timings. Each test brings gifts, offers or Facebook players into some state, moves the
 * clock, and reads the alarms of one channel through Reminders, which pauses and resumes the game
 * by script. Due times are compared with the clock as offsets from now.
 */
#include "engine/core/Clock.h"
#include "framework/notifications/cUserNotificationManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cCharacterManager.h"
#include "game/progression/cFreeGiftManager.h"
#include "game/progression/cPremiumPickupManager.h"
#include "platform/device/DeviceAlarms.h"
#include "support/FacebookPlayers.h"
#include "support/ScriptTest.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;
using Alarm = platform::DeviceAlarms::Alarm;

namespace {

// Floating point, so that tests can use parts of an hour such as 12.5 * HOUR.
constexpr double MINUTE = 60;
constexpr double HOUR = 60 * MINUTE;

class RemindersTest : public ScriptTest {
protected:
    RemindersTest() {
        SkipTutorials();
        // The permission is set before the game gets to its title screen, since without it a pause
        // would schedule nothing.
        Play("pref LocalNotificationPermissions 1\nuntil buttons TITLE_SCREEN_PLAY");
    }

    /// What a pause schedules on that channel, in order.
    std::vector<Alarm> Reminders(const std::string& channel) {
        Play("wait 0.05\npause");
        std::vector<Alarm> alarms;
        // The alarms come ordered by their number as text, not by due time. Tests that care about
        // time sort them.
        for (const auto& [id, alarm] : platform::DeviceAlarms::Get().GetAlarms())
            if (alarm.m_Channel == channel)
                alarms.push_back(alarm);
        Play("resume\nexpect alarms == []");
        return alarms;
    }

    /// Give or take the whole seconds in which reminders are counted.
    static auto DueIn(double seconds) { return Field(&Alarm::m_DueAt, DoubleNear(Clock::Now() + seconds, 2)); }
    /// At or after `from` hours from now, and before `to`.
    static auto DueBetween(double from, double to) {
        // Now is read when the matcher is built, so build it next to the pause it checks and not
        // before a Clock::Skip.
        return Field(&Alarm::m_DueAt, AllOf(Ge(Clock::Now() + from * HOUR), Lt(Clock::Now() + to * HOUR)));
    }
};

TEST_F(RemindersTest, AGiftIsAnnouncedWhenItIsReadyButNotAtOnceAndAgainThreeHoursLater) {
    Hub()->m_FreeGiftManager->MarkGiftAsCollected();
    const int wait = Hub()->m_FreeGiftManager->GetTimeTillNextFreeGift(true);
    const std::vector<Alarm> reminders = Reminders("FreeGift");
    // One reminder when the gift is ready and a second three hours after that.
    ASSERT_THAT(reminders, ElementsAre(DueIn(wait), DueIn(wait + 3 * HOUR)));
    EXPECT_EQ(reminders[0].m_Title, "Your gift is ready!");
    EXPECT_NE(reminders[0].m_Text, reminders[1].m_Text);

    // Leaves 20 seconds of waiting. A reminder that soon after leaving would be a nuisance, so it
    // is put off to 3 minutes, and the second one moves along with it.
    Clock::Skip(wait - 20);
    EXPECT_THAT(Reminders("FreeGift"), ElementsAre(DueIn(3 * MINUTE), DueIn(3 * MINUTE + 3 * HOUR)));
    // Now the gift has been ready for about 10 seconds. The first reminder falls away and the
    // other counts three hours from the pause.
    Clock::Skip(30);
    EXPECT_THAT(Reminders("FreeGift"), ElementsAre(DueIn(3 * HOUR)));
}

TEST_F(RemindersTest, AnOfferIsAnnouncedTwelveHoursAndOneHourBeforeItEnds) {
    cPremiumPickupManager& offers = *Hub()->m_PremiumPickupManager;
    ASSERT_GE(offers.GetCurrentOfferIndex(), 0);
    const auto remindersWith = [&](double secondsLeft) {
        // Skips ahead to the moment when the offer has just this much time left. Calls must go
        // from more time to less, or the clock would run backwards.
        Clock::Skip(offers.GetOfferTimeRemaining() - secondsLeft);
        return Reminders("Offers");
    };
    const std::vector<Alarm> early = remindersWith(20 * HOUR);
    // With 20 hours left, the marks of 12 and 1 hours before the end are 8 and 19 hours away.
    ASSERT_THAT(early, ElementsAre(DueIn(8 * HOUR), DueIn(19 * HOUR)));
    EXPECT_THAT(early[0].m_Text, HasSubstr(Hub()->m_CharacterManager->GetCharacterName(offers.GetCurrentOfferIndex())));

    const std::vector<Alarm> later = remindersWith(12.5 * HOUR);
    // The 12-hour mark is only half an hour off and its reminder comes an hour later than that, at
    // 1.5 hours. The last one keeps its place at 12.5 - 1 = 11.5.
    ASSERT_THAT(later, ElementsAre(DueIn(1.5 * HOUR), DueIn(11.5 * HOUR)));
    EXPECT_NE(later[0].m_Text, early[0].m_Text);

    const std::vector<Alarm> late = remindersWith(HOUR + 3 * MINUTE);
    // The 12-hour mark has passed. The 1-hour mark is 3 minutes away, and its reminder comes at 8
    // minutes.
    EXPECT_THAT(late, ElementsAre(DueIn(8 * MINUTE)));
    // With exactly one hour left both marks are behind, so the offer is not mentioned again.
    EXPECT_THAT(remindersWith(HOUR), IsEmpty());
}

TEST_F(RemindersTest, TheGeneralOnesComeByDayAndNameThePlayerAndTheirFriends) {
    const auto soonestFirst = [this] {
        std::vector<Alarm> alarms = Reminders("General");
        std::ranges::sort(alarms, {}, &Alarm::m_DueAt);
        return alarms;
    };
    const auto text = [](const auto& matcher) { return Field(&Alarm::m_Text, matcher); };
    // The clock starts on a Tuesday at noon: tomorrow between 10:00 and 20:00, and on Saturday as well.
    const std::vector<Alarm> alone = soonestFirst();
    // Counted from Tuesday noon, 22 to 32 hours is Wednesday 10:00 to 20:00, and 94 to 104 is the
    // same span on Saturday. By then 28 to 38 hours of the week remain, hence "1 day left".
    ASSERT_THAT(alone, ElementsAre(AllOf(DueBetween(22, 32), Field(&Alarm::m_Title, "Fresh snow")),
                                   AllOf(DueBetween(94, 104), text(HasSubstr(" 1 day left")))));
    // Without a login there is no name, so a text that needs none must have been chosen.
    EXPECT_THAT(alone[0].m_Text, Not(HasSubstr("[")));

    JoinOnFacebook("Kim", 50, true);
    JoinOnFacebook("Ann", 90, false);
    // Friday evening, after the first and before the last.
    EXPECT_THAT(soonestFirst(),
                ElementsAre(text(StartsWith("Kim, ")), AllOf(DueBetween(77, 81), text(StartsWith("Ann has"))), _));
    // Kim's score rises from 50 to 100 and passes Ann's 90, so the reminder about Ann must turn
    // from her lead to Kim's.
    JoinOnFacebook("Kim", 100, true);
    EXPECT_THAT(soonestFirst(), Contains(text(HasSubstr("You lead Ann"))));
}

TEST_F(RemindersTest, ANameLeftEmptyMeetsNoRuleThatNeedsItAndALongOneIsCutShort) {
    const std::string endless(20000, 'W');
    // The cut name has 24 characters, the ellipsis included.
    const std::string cut = std::string(23, 'W') + "\u2026";
    struct Case {
        std::string me, friendName;
        bool meLeads;
        /// How the reminders before the nudge at the end of the week begin, soonest first.
        std::vector<std::string> starts;
    };
    // Each start needs certain names: "Kim, fresh" the player's, "Ann has" a friend's who is
    // ahead, "You lead Bo on" a friend's who is behind. With both names empty only the nudge
    // remains.
    const std::vector<Case> cases = {
        {"", "Ann", false, {"Ann has"}},
        {"Kim", "", true, {"Kim, fresh"}},
        {"", "", false, {}},
        {endless, "Bo", true, {cut + ", fresh", "You lead Bo on"}},
        {"Kim", endless, false, {"Kim, fresh", cut + " has the best"}},
    };
    for (const auto& [me, friendName, meLeads, starts] : cases) {
        SCOPED_TRACE(PrintToString(starts));
        // A new launch for each case, so that the players of the one before do not take part.
        Restart();
        Play("until buttons TITLE_SCREEN_PLAY");
        JoinOnFacebook(me, meLeads ? 90 : 50, true, "me");
        JoinOnFacebook(friendName, meLeads ? 50 : 90, false, "friend");
        std::vector<Alarm> alarms = Reminders("General");
        std::ranges::sort(alarms, {}, &Alarm::m_DueAt);
        // Guards the call of back() below, which is undefined on an empty list.
        ASSERT_THAT(alarms, Not(IsEmpty()));
        // The nudge needs no name and so closes the list in every case. It is taken off before the
        // rest is compared.
        EXPECT_THAT(alarms.back().m_Text, HasSubstr("left to make"));
        alarms.pop_back();
        ASSERT_EQ(alarms.size(), starts.size());
        for (size_t index = 0; index < starts.size(); ++index) {
            for (const std::string& text : {alarms[index].m_Title, alarms[index].m_Text}) {
                EXPECT_THAT(text, Not(HasSubstr("[")));
                // Far below the 20000 letters of the long name, so it fails if the name gets into
                // a title or body uncut.
                EXPECT_LT(text.size(), 120U);
            }
            EXPECT_THAT(alarms[index].m_Text, StartsWith(starts[index]));
        }
    }
}

TEST_F(RemindersTest, AClockSetBackPutsNoReminderFurtherOffThanItsWait) {
    constexpr double YEAR = 365 * 24 * HOUR;
    cPremiumPickupManager& offers = *Hub()->m_PremiumPickupManager;
    ASSERT_GE(offers.GetCurrentOfferIndex(), 0);
    Hub()->m_FreeGiftManager->MarkGiftAsCollected();
    const int wait = Hub()->m_FreeGiftManager->GetTimeTillNextFreeGift(true);
    // The moment of collecting now lies a year ahead. Taken literally, the gift would be ready
    // only after a year and its wait.
    Clock::Skip(-YEAR);
    EXPECT_THAT(Reminders("FreeGift"), ElementsAre(DueIn(wait), DueIn(wait + 3 * HOUR)));
    // 60 and 71 hours are the 12-hour and 1-hour marks of an offer with 72 hours left, not one
    // that runs for another year.
    EXPECT_THAT(Reminders("Offers"), ElementsAre(DueIn(60 * HOUR), DueIn(71 * HOUR)));
}

} // namespace
