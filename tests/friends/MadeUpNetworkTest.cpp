/*
 * Plays a visit to the friends sheet against the made-up network, once with a player who agrees to
 * everything and once with one who backs out. The network's address goes into settings.json before
 * the game plays, its callback notes each request, and the manager's events are noted as words.
 * Comparing the two notes shows that the requests go out in both cases and only the outcome
 * differs.
 */
#include "friends/MadeUpNetwork.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/render/Texture.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/social/cAvatarDisplay.h"
#include "framework/social/cFacebookManager.h"
#include "framework/social/cLeaderboardDisplay.h"
#include "framework/social/cSocialPlayerManager.h"
#include "support/ScriptTest.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace Vantor::VQSocial;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// One way for the network to answer, with the events that should then be heard, in their order.
struct Answering {
    bool cancel;
    std::vector<std::string> heard;
};

class MadeUpFriends : public ScriptTest, public testing::WithParamInterface<Answering> {
protected:
    MadeUpFriends() {
        // The network is a member and so already running when this body asks for its address.
        Files::Write(Application::DataPath("settings.json"),
                     fmt::format(R"({{"graphUrl": "{}"}})", m_Network.GraphUrl()));
        for (auto [event, name] : {std::pair{&cFacebookManager::OnAppRequestSent, "sent"},
                                   {&cFacebookManager::OnAppRequestCancelled, "not sent"},
                                   {&cFacebookManager::OnShareStorySuccess, "shared"},
                                   {&cFacebookManager::OnShareStoryFailed, "not shared"}})
            event->Add(this, [this, name] { m_Heard.emplace_back(name); });
        SkipTutorials();
    }

    // The wait after the press lets the answer arrive before the next button, which keeps the
    // order of the events fixed.
    void Press(const std::string& button) { Play("until buttons " + button + "\npress " + button + "\nwait 1.5"); }

    // The callback below uses the lock and the list, so both are declared before the network and
    // outlive it.
    std::mutex m_Lock;
    std::vector<std::string> m_Requests;
    friends::MadeUpNetwork m_Network{{.cancel = GetParam().cancel}, [this](const std::string& request) {
                                         const std::lock_guard lock(m_Lock);
                                         m_Requests.push_back(request);
                                     }};
    std::vector<std::string> m_Heard;
};

TEST_P(MadeUpFriends, ArePlayedWithTheirPicturesAndAnswerAsTold) {
    Include("finish_a_run.inc");
    for (const char* button : {"GAME_RESULT_SETTINGS", "FRIENDS_ENTER", "FRIENDS_LOGIN"})
        Press(button);

    std::vector<std::string> shown;
    const auto rows = Object::Find<cLeaderboardDisplay>()->GetItemParent().GetAllInChildren<cAvatarDisplay>();
    for (const Ref<cAvatarDisplay>& row : rows) {
        shown.push_back(row->m_PlayerName->GetText());
        // Holds for the player's own row too: each has a picture from the network, not the
        // fallback.
        EXPECT_NE(row->m_Avatar->GetTexture(), cSocialPlayerManager::m_Instance->GetDefaultTexture());
    }
    EXPECT_THAT(shown, ElementsAre("Me", "Made-up Ann", "Made-up Bo", "Made-up Cy"));
    const cFacebookManager& network = *cFacebookManager::m_Instance;
    ASSERT_EQ(network.GetNumberOfInvitableFriends(), 3);
    for (int index = 0; index < 3; ++index)
        EXPECT_THAT(network.GetInvitableFriendByIndex(index)->m_Name, StartsWith("Made-up "));

    for (const char* button : {"FRIENDS_SHARE_STORY", "FRIENDS_INVITE_TAB", "FRIENDS_SEND_INVITES"})
        Press(button);
    EXPECT_EQ(m_Heard, GetParam().heard);
    // The network's callback may still be adding to the list while it is read.
    const std::lock_guard lock(m_Lock);
    EXPECT_THAT(m_Requests, AllOf(Contains(HasSubstr("POST /me/feed")), Contains(HasSubstr("to=made-up-dee"))));
}

// Backing out of the story raises no event, so only the invitation's "not sent" is heard in that
// case.
INSTANTIATE_TEST_SUITE_P(Answering, MadeUpFriends,
                         testing::Values(Answering{false, {"shared", "sent"}}, Answering{true, {"not sent"}}),
                         [](const auto& info) { return info.param.cancel ? "BackingOut" : "Agreeing"; });

} // namespace
