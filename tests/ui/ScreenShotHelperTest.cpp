/*
 * Asks the scene's helper for a share, runs a few frames so the request is carried out, and checks
 * the text that reaches the clipboard callback. The score comes from the run data and the link
 * from the platform settings, so both are set before the request is made.
 */
#include "ui/cScreenShotHelper.h"

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "platform/Settings.h"
#include "support/GameTest.h"

using namespace engine;
using ScreenShotHelperTest = GameTest;

TEST_F(ScreenShotHelperTest, SharesTheLastRequestOfAFrameOnceAndNoCharacterThatWasNotWon) {
    LaunchSeasoned();
    std::vector<std::string> shared;
    Application::CopyToClipboard().Add(this, [&](const std::string& text) { shared.push_back(text); });
    cScreenShotHelper& helper = *Object::Find<cScreenShotHelper>();

    helper.TakeScreenshot(eButton::SHARE_CHARACTER_SHARE);
    RunFrames(5);
    EXPECT_TRUE(Logged("Unable to share this character; no character found"));
    EXPECT_TRUE(shared.empty());

    Game().m_RunData->m_fScore = 1234.9f;
    // Both requests fall before the next frame, so the later SHARE replaces the first and one text
    // comes out. The score 1234.9 is cut to 1234, not rounded up.
    helper.TakeScreenshot(eButton::SHARE_CHARACTER_SHARE);
    helper.TakeScreenshot(eButton::SHARE);
    RunFrames(5);
    ASSERT_EQ(shared.size(), 1U);
    EXPECT_NE(shared.front().find("I scored 1234 in"), std::string::npos) << shared.front();
    EXPECT_EQ(shared.front().find('['), std::string::npos);
}

TEST_F(ScreenShotHelperTest, TheStoreLinkIsTheSettingsOwnAndIsLeftOutWithoutOne) {
    LaunchSeasoned();
    std::string shared;
    Application::CopyToClipboard().Add(this, [&](const std::string& text) { shared = text; });
    Game().m_RunData->m_fScore = 1234;
    for (const auto& [page, ending] : std::map<std::string, std::string>{
             {"", "beat that?"}, {"https://store.example/pellomar", "beat that? https://store.example/pellomar"}}) {
        platform::Settings::Get().m_StoreUrl = page;
        Object::Find<cScreenShotHelper>()->TakeScreenshot(eButton::SHARE);
        RunFrames(5);
        // Matching the very end of the text means a stray space or link after the question mark
        // fails the first case.
        EXPECT_TRUE(shared.ends_with(ending)) << shared;
    }
}
