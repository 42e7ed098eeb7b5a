/*
 * Runs the friends sheet, the social managers and the leaderboard inside a playing game, with two
 * loopback servers standing for the graph service and the picture host. The fixture points
 * settings.json at the graph server, prepares its answers and plays up to the title screen; tests
 * then press buttons by script or call the managers directly. Manager events gather as short words
 * that WaitAndHear hands over and clears, while the servers keep the requests for recorded paths,
 * under a lock because their handlers run on other threads. The last test uses the plain script
 * fixture instead, to see what happens when no graph address is set.
 */
#include "drive/Status.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/render/Texture.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "framework/social/cAvatarDisplay.h"
#include "framework/social/cFacebookManager.h"
#include "framework/social/cInviteFriendsAvatarDisaply.h"
#include "framework/social/cLeaderboardDisplay.h"
#include "framework/social/cSocialPlayer.h"
#include "loopback/LoopbackServer.h"
#include "support/ScriptTest.h"
#include "ui/screens/cFriendsSheet.h"

#include <gmock/gmock.h>
#include <httplib.h>

using namespace engine;
using namespace Vantor::VQSocial;
using enum eSocialType;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The login answer hands this out. It may travel in requests to the graph server, but must not
// turn up in the log or in a stored file.
constexpr const char* TOKEN = "very-secret-token";
constexpr int PICTURE_SIZE = 12;

// An answer that should make a request fail, either by its status or, when the status is 200, by
// its body alone.
struct BadAnswer {
    const char* body;
    int status;
};
// In turn: a proper error whose message quotes the token, an error that is a number instead of an
// object, text that is not JSON, JSON that is an array instead of an object, and a server error
// without a body.
constexpr BadAnswer BAD_ANSWERS[]{{R"({"error": {"message": "no, very-secret-token"}})", 400},
                                  {R"({"error": 1})", 200},
                                  {"<html>", 200},
                                  {"[]", 200},
                                  {"", 500}};

class Friends : public ScriptTest {
protected:
    // The settings file and the answers are in place before the script plays, so the game finds a
    // working network from its title screen on.
    Friends() {
        Files::Write(
            Application::DataPath("settings.json"),
            fmt::format(R"({{"graphUrl": "{}", "caFile": "{}"}})", m_Graph.Address("/"), m_Graph.CertificateFile()));
        ServeLogin("kim");
        // Two of these friends are awkward on purpose: one id contains path steps and its name
        // looks like a rich text tag. Tests that need other people call ServePeople again, which
        // replaces these.
        ServePeople(Person("ann", "Ann") + "," + Person("b/../o", "<sprite=10>") + "," + Person("cy", "Cy"),
                    Invitable("dee") + "," + Invitable("eve"));
        m_Graph.Serve("/me/permissions", R"({"data": [{"permission": "public_profile"}]})");
        // A picture takes two steps: the graph server names an address, and the image is then
        // fetched from there. Ann's leads to the picture server, Cy's to a local file, which must
        // not be loaded.
        m_Graph.Serve("/ann/picture", fmt::format(R"({{"data": {{"url": "{}"}}}})", m_Pictures.Address("/ann")));
        m_Graph.Serve("/cy/picture", R"({"data": {"url": "file:///etc/passwd"}})");
        // Nothing is served for /dee, so the first invitable friend has no picture while the
        // second one has.
        for (const char* path : {"/ann", "/eve"})
            Record(m_Pictures, path, Texture(PICTURE_SIZE, PICTURE_SIZE).EncodePng());
        // These are recorded, not just served, so that tests can look into the bodies that were
        // sent.
        for (const char* path : {"/me/apprequests", "/me/og.likes", "/me/feed"})
            Record(m_Graph, path, "{}");

        // Each outcome becomes one word, so a test can compare everything that happened with a
        // short list and also notice an event that came twice or should not have come.
        Hear(cFacebookManager::OnFBLoginSuccess, "login");
        Hear(cFacebookManager::OnFBLoginFailed, "no login");
        Hear(cFacebookManager::OnFBInviteListDownloadFailed, "no list");
        Hear(cFacebookManager::OnAppRequestSent, "sent");
        Hear(cFacebookManager::OnAppRequestCancelled, "not sent");
        Hear(cFacebookManager::OnFBGraphLikeSuccessful, "liked");
        Hear(cFacebookManager::OnFBGraphLikeFailed, "not liked");
        Hear(cFacebookManager::OnShareStorySuccess, "shared");
        Hear(cFacebookManager::OnShareStoryFailed, "not shared");
        SkipTutorials();
        Play("until buttons TITLE_SCREEN_PLAY");
    }

    // Runs after each test of this fixture, so each also checks that its own errors, logins and
    // requests kept the token out of the log.
    ~Friends() override { EXPECT_FALSE(Logged(TOKEN)); }

    static cFacebookManager& Network() { return *cFacebookManager::m_Instance; }
    static cSocialPlayerManager& Players() { return *cSocialPlayerManager::m_Instance; }

    static std::string Person(const std::string& id, const std::string& name) {
        return fmt::format(
            R"({{"id": "{}", "first_name": "{}", "last_name": "Lee", "installed": true, "picture": {{"data": {{"url": ""}}}}}})",
            id, name);
    }

    // For "dee" this gives the id invite-dee, the name "dee Lee" and the address /dee on the
    // picture server.
    std::string Invitable(const std::string& name) const {
        return fmt::format(R"({{"id": "invite-{0}", "name": "{0} Lee", "picture": {{"data": {{"url": "{1}"}}}}}})",
                           name, m_Pictures.Address("/" + name));
    }

    void ServeLogin(const std::string& user) {
        m_Graph.Serve("/login", fmt::format(R"({{"access_token": "{}", "user_id": "{}"}})", TOKEN, user));
    }

    // Both lists are asked for at /me and differ only in the fields parameter, so one handler
    // tells them apart by how that begins. The id in the answer stays kim, whichever user
    // ServeLogin was given.
    void ServePeople(const std::string& friends, const std::string& invitable) {
        m_Graph.Handle("/me", [=](const httplib::Request& request, httplib::Response& response) {
            response.body = request.get_param_value("fields").starts_with("invitable")
                                ? R"({"invitable_friends": {"data": [)" + invitable + "]}}"
                                : R"({"id": "kim", "first_name": "Kim", "friends": {"data": [)" + friends + "]}}";
        });
    }

    // Answers with a fixed body and keeps the Authorization header and the request body, joined by
    // a space. A later request for the same path overwrites the earlier one.
    void Record(LoopbackServer& server, const std::string& path, const std::string& body) {
        server.Handle(path, [this, body](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(m_Lock);
            m_Asked[request.path] = request.get_header_value("Authorization") + " " + request.body;
            response.body = body;
        });
    }

    /// The authorisation and the body of the last request for a recorded path.
    std::string Asked(const std::string& path) {
        // The handlers write to the map from the servers' threads. If the path was never
        // requested, at() throws and the test fails there.
        const std::lock_guard lock(m_Lock);
        return m_Asked.at(path);
    }

    // Only the pointer to the name is kept, so pass a literal or something else that outlives the
    // fixture.
    void Hear(Event<>& event, const char* name) {
        event.Add(this, [this, name] { m_Heard.emplace_back(name); });
    }

    // The half second gives requests time to be answered. Taking the list also empties it, so each
    // call tells only what happened since the one before.
    std::vector<std::string> WaitAndHear() {
        Play("wait 0.5");
        return std::exchange(m_Heard, {});
    }

    // Looks for the word among any others, and drops them all, so a test starts from an empty list
    // after logging in.
    void LogIn() {
        Network().CallFBLogin();
        EXPECT_THAT(WaitAndHear(), testing::Contains("login"));
    }

    // Waits for the button to be offered first, as a sheet or tab may still be opening.
    void Press(const std::string& button) { Play("until buttons " + button + "\npress " + button); }

    /// Opens the sheet, and gives the names of the Scores tab's rows and then of the Invite tab's.
    std::vector<Ref<Text>> NamesInBothTabs() {
        // The sheet is inactive until it is opened, and a plain search would pass over it.
        Object::Find("Friends", Inactive::INCLUDE)->SetActive(true);
        Play("wait 1.5");
        std::vector<Ref<Text>> names;
        for (const Ref<cAvatarDisplay>& row :
             Object::Find<cLeaderboardDisplay>()->GetItemParent().GetAllInChildren<cAvatarDisplay>())
            names.push_back(row->m_PlayerName);
        // The Scores rows are collected before this press, so their names come first in the
        // result.
        Press("FRIENDS_INVITE_TAB");
        Play("wait 1");
        for (const Ref<cInviteFriendsAvatarDisaply>& row :
             Object::Find("Friends")->GetAllInChildren<cInviteFriendsAvatarDisaply>())
            names.push_back(row->m_PlayerName);
        return names;
    }

    // The lock and the map are declared before the servers and so destroyed after them: a handler
    // that is still running then finds both alive.
    std::mutex m_Lock;
    std::map<std::string, std::string> m_Asked;
    LoopbackServer m_Graph;
    LoopbackServer m_Pictures{LoopbackServer::Scheme::HTTP};
    std::vector<std::string> m_Heard;
};

// A sheet that takes all touches must also be the one on top. The first half checks the real
// order, the second breaks it to prove that the driver's own check notices.
TEST_F(Friends, TheSheetIsDrawnOverTheSettingsThatItTakesTheTouchesFrom) {
    Include("finish_a_run.inc");
    for (const char* button : {"GAME_RESULT_SETTINGS", "FRIENDS_ENTER"})
        Press(button);
    Play("until buttons FRIENDS_LEAVE\nexpect buttons lacks SETTINGS_SCREEN_LEAVE");
    EXPECT_NO_THROW(drive::RequireSoundGame());

    // Drawn under the settings page, it still takes every touch: the player sees none of what it offers.
    const Ref<Object> sheet = Object::Find("Friends");
    ASSERT_TRUE(sheet);
    // One step down is enough to put the sheet beneath the settings page.
    --sheet->Get<Canvas>()->m_SortOrder;
    const auto listed = drive::PressableButtons();
    EXPECT_FALSE(std::ranges::any_of(listed, [](const auto& button) { return button.name == "FRIENDS_LEAVE"; }));
    EXPECT_THROW(drive::RequireSoundGame(), std::runtime_error);
}

// One long visit to the sheet, in which each part builds on the state left by the one before: the
// scores, the story, the invitations and at last the logout.
TEST_F(Friends, TheSheetLogsInRanksInvitesSharesAndLogsOut) {
    Include("finish_a_run.inc");
    for (const char* button : {"GAME_RESULT_SETTINGS", "FRIENDS_ENTER", "FRIENDS_LOGIN"})
        Press(button);
    EXPECT_THAT(WaitAndHear(), ElementsAre("login"));

    // Gives Ann a score that puts her above the player, so the ranking has a known first and
    // second row.
    Players().GetSocialPlayerWithID("ann", false)->SetHighscore(1234567, "Main", -1, -1);
    const Ref<cLeaderboardDisplay> leaderboard = Object::Find<cLeaderboardDisplay>();
    leaderboard->RequestRefresh(true);
    Play("wait 1.5");
    std::vector<std::string> shown;
    const auto rows = leaderboard->GetItemParent().GetAllInChildren<cAvatarDisplay>();
    for (const Ref<cAvatarDisplay>& row : rows)
        shown.push_back(row->m_Rank->GetText() + " " + row->m_PlayerName->GetText());
    ASSERT_THAT(shown, ElementsAre("1 Ann", "2 Me", "3 <sprite=10>", "4 Cy"));
    EXPECT_EQ(rows[0]->m_Score->GetText(), "1,234,567");
    EXPECT_EQ(rows[0]->m_Avatar->GetTexture()->width, PICTURE_SIZE);
    // With rich text off, the name that looks like a sprite tag is shown letter by letter instead
    // of being read as markup.
    EXPECT_FALSE(rows[2]->m_PlayerName->m_Style.rich);
    // Cy's picture address is a file on disk, so the row falls back to the default picture.
    EXPECT_EQ(rows[3]->m_Avatar->GetTexture(), Players().GetDefaultTexture());
    // A single space means no Authorization header and no body: the picture host is not given the
    // token.
    EXPECT_EQ(Asked("/ann"), " ");

    Press("FRIENDS_SHARE_STORY");
    EXPECT_THAT(WaitAndHear(), ElementsAre("shared"));
    // Row 1 is the player's own, and the story must carry that score, not Ann's. The %20 is the
    // encoded space of the form body.
    EXPECT_THAT(Asked("/me/feed"), HasSubstr(fmt::format("scored%20{}.", rows[1]->m_Score->GetText())));

    // The first one's picture is missing, which must not hold up the second's.
    EXPECT_EQ(Network().GetInvitableFriendByIndex(1)->m_Avatar->width, PICTURE_SIZE);
    // The tick takes the first friend, dee, out of the selection, so only eve is invited.
    for (const char* button : {"FRIENDS_INVITE_TAB", "FRIENDS_TICK", "FRIENDS_SEND_INVITES"})
        Press(button);
    EXPECT_THAT(WaitAndHear(), ElementsAre("sent"));
    // The ampersands on both sides show that invite-eve is the whole list of receivers.
    EXPECT_THAT(Asked("/me/apprequests"), testing::AllOf(HasSubstr(TOKEN), HasSubstr("&to=invite-eve&")));
    // Whoever was invited leaves the list, so of dee and eve only dee remains.
    EXPECT_EQ(Network().GetNumberOfInvitableFriends(), 1);
    Network().GetInvitableFriendsList(true, 5);
    Play("wait 0.5");
    Press("FRIENDS_SEND_INVITES");
    EXPECT_THAT(WaitAndHear(), ElementsAre("sent")) << "a new list starts ticked";
    // There is nobody left, and so nothing to send.
    Play("expect buttons lacks FRIENDS_SEND_INVITES");
    EXPECT_TRUE(Object::Find<cFriendsSheet>()->m_NobodyToInvite->IsActive());

    // The login button logs out when somebody is logged in. Afterwards only the player is left,
    // and rows kept from before no longer have a valid player.
    Press("FRIENDS_LOGIN");
    Play("wait 0.5\nback\nuntil buttons SETTINGS_SCREEN_LEAVE");
    EXPECT_EQ(Players().GetNumberOfSocialPlayers(), 1);
    EXPECT_FALSE(rows[0]->IsPlayerValid());
}

// Covers a name far too wide, one without letters and one of many narrow letters, since a cut by
// letter count alone would treat wide and narrow letters the same.
TEST_F(Friends, ANameOfAnyLengthStaysInsideItsPlaceInTheRowsOfBothTabs) {
    const std::string endless(20000, 'W');
    ServePeople(Person("ann", endless) + "," + Person("bo", "") + "," + Person("cy", std::string(40, 'i')),
                fmt::format(R"({{"id": "invite-dee", "name": "{}", "picture": {{"data": {{"url": ""}}}}}})", endless));
    LogIn();
    const std::vector<Ref<Text>> names = NamesInBothTabs();
    // Three friends and the player on the Scores tab, and one person on the Invite tab. Without
    // this check, missing rows would pass unnoticed.
    ASSERT_EQ(names.size(), 5U);
    for (const Ref<Text>& name : names)
        EXPECT_LE(name->RenderedSize().x, name->GetRectTransform()->Size().x) << name->GetText().substr(0, 40);
}

// Line breaks, tabs and invisible or direction-changing characters must not reach a row, where
// they could make it taller or garble it.
TEST_F(Friends, ANameIsOneLineInTheRowsOfBothTabs) {
    // In these raw strings the escapes stay as typed, and the game's JSON parser turns them into
    // the real characters.
    ServePeople(Person("ann", R"(Ann\nBo\nCy\nDee\nEve)") + "," + Person("bo", R"( \u202eoB\u202c\t\u200b )") + "," +
                    Person("cy", R"(\u00a0\r\n )"),
                R"({"id": "invite-dee", "name": "Dee\u2028\u2029Lee", "picture": {"data": {"url": ""}}})");
    LogIn();
    const std::vector<Ref<Text>> names = NamesInBothTabs();
    std::vector<std::string> shown;
    for (const Ref<Text>& name : names) {
        shown.push_back(name->GetText());
        EXPECT_LE(name->RenderedSize().y, name->GetRectTransform()->Size().y) << name->GetText();
    }
    // A run of breaks becomes one space, as in "Dee Lee"; direction marks and outer blanks vanish,
    // leaving "oB"; a name of blanks alone ends up empty. The order of the rows is not tested
    // here.
    EXPECT_THAT(shown, testing::UnorderedElementsAre("Me", "Ann Bo Cy Dee Eve", "oB", "", "Dee Lee"));
}

TEST_F(Friends, TheLoginIsRememberedWithoutItsTokenAndRewardedOnceAtTheNextLaunch) {
    LogIn();
    Play("wait 6\nexpect gems == 5");
    // The first launch raises the gems from 5 to 15. The second must leave them at 15, which shows
    // that the reward is not given again.
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        // Goes through the whole data folder, so a token written to any file there would be found,
        // not only one in the expected place.
        for (const std::string& file : Files::List(m_Folder.Path()))
            EXPECT_THAT(Files::Read(Application::DataPath(file)).value(), testing::Not(HasSubstr(TOKEN))) << file;
        Play("wait 8\nexpect gems == 15");
        EXPECT_TRUE(Players().FacebookIsConnected());
    }
}

// Logging in with a second account raises a question. The login event comes before the answer,
// which is why LogIn succeeds each time and the overlay is pressed afterwards.
TEST_F(Friends, AnotherAccountIsAskedAbout) {
    LogIn();
    EXPECT_TRUE(Network().ShouldConflictAcceptRemoteFirstDeviceLogin());
    Network().CallFBLogout();
    ServeLogin("somebody else");
    LogIn();
    Press("OVERLAY_CLOSE");
    EXPECT_TRUE(Network().ConflictWasCancelled());
    EXPECT_FALSE(Network().IsLoggedIn());

    // Cancelling left the question open, so the same account is asked about again. Once accepted,
    // its next login shows no overlay.
    LogIn();
    Press("OVERLAY_OK");
    EXPECT_TRUE(Network().ShouldConflictAcceptRemoteData());
    LogIn();
    Play("expect overlay == none");
}

// The fixture grants only public_profile, so the like logs in again for its permission, checks
// what was granted and then gives up instead of asking in a loop.
TEST_F(Friends, ALikeAsksForItsPermissionOnce) {
    LogIn();
    // Clears the requests of the login, so that the next list holds only those the like caused.
    m_Graph.TakeRequests();
    Network().CallLikeRequest("page");
    EXPECT_THAT(WaitAndHear(), ElementsAre("not liked"));
    EXPECT_THAT(m_Graph.TakeRequests(), ElementsAre("/login", "/me/permissions"));

    m_Graph.Serve("/me/permissions", R"({"data": [{"permission": "publish_actions"}]})");
    Network().CallLikeRequest("page");
    EXPECT_THAT(WaitAndHear(), ElementsAre("liked"));
    EXPECT_THAT(Asked("/me/og.likes"), HasSubstr("object=page"));
}

// Feeds each bad answer to the login first, then to everything that follows a good login. Each
// action must report exactly one failure.
TEST_F(Friends, ErrorsAndGarbageFailEachThingCleanly) {
    // With the permission granted, a like gets as far as its own request and so meets the bad
    // answer.
    m_Graph.Serve("/me/permissions", R"({"data": [{"permission": "publish_actions"}]})");
    for (const auto& [body, status] : BAD_ANSWERS) {
        SCOPED_TRACE(body);
        for (const char* path : {"/login", "/me", "/me/apprequests", "/me/og.likes", "/me/feed"})
            m_Graph.Serve(path, body, status);
        Network().CallFBLogin();
        EXPECT_THAT(WaitAndHear(), ElementsAre("no login"));

        ServeLogin("kim");
        LogIn();
        // The login itself worked, but /me still answers badly, so the player does not count as
        // connected.
        EXPECT_FALSE(Players().FacebookIsConnected());
        Network().GetInvitableFriendsList(true, 5);
        Network().SendAppInviteRequest("", "", {"dee"}, "");
        Network().CallLikeRequest("page");
        Network().ShareStory("BEST_SCORE", "", "", "", "");
        // The four requests run side by side and may be answered in any order.
        EXPECT_THAT(WaitAndHear(), testing::UnorderedElementsAre("no list", "not sent", "not liked", "not shared"));
        Network().CallFBLogout();
    }

    // Backing out is neither sent nor shared.
    LogIn();
    for (const char* path : {"/me/apprequests", "/me/feed"})
        m_Graph.Serve(path, R"({"cancelled": true})");
    Network().SendAppRequest("", "", "", cFacebookManager::eAppRequestFilter::NONE);
    Network().ShareStory("BEST_SCORE", "", "", "", "");
    // A cancelled request is reported as not sent, while a cancelled story raises no event at all.
    EXPECT_THAT(WaitAndHear(), ElementsAre("not sent"));
}

TEST_F(Friends, OutsideTextNeitherSteersARequestNorSpoilsAStory) {
    LogIn();
    m_Graph.TakeRequests();
    Network().DeleteAppRequest("../me?x");
    Network().DeleteAppRequest("..");
    // The first id is encoded and stays one path segment, so its question mark starts no query.
    // The id of two dots cannot be protected like that and is not sent, which leaves a single
    // request.
    Play("wait 0.5");
    // The server decodes what it is asked for.
    EXPECT_THAT(m_Graph.TakeRequests(), ElementsAre("/../me?x"));

    // An empty placeholder must change nothing, and a replacement that contains its own
    // placeholder must not be expanded again: [SCORE] becomes [SCORE]7 and stays so.
    Network().ShareStory("best_score", {{"", "!"}, {"[SCORE]", "[SCORE]7"}}, "", "");
    EXPECT_THAT(WaitAndHear(), ElementsAre("shared"));
    EXPECT_THAT(Asked("/me/feed"), HasSubstr("scored%20%5BSCORE%5D7."));
}

// The logout comes while the picture request is still under way. The token quoted in the late
// error must still be recognised and replaced by (token), although nobody is logged in any more.
TEST_F(Friends, AnErrorThatComesAfterLogoutIsLoggedWithoutTheToken) {
    LogIn();
    m_Graph.Serve("/ann/picture", BAD_ANSWERS[0].body, BAD_ANSWERS[0].status);
    const auto ann = Players().GetSocialPlayerWithID("ann", false);
    Network().GetAvatar(cFacebookManager::PlayerData(ann->GetAccount(SOCIAL_FACEBOOK)));
    Network().CallFBLogout();
    Play("wait 0.5");
    EXPECT_TRUE(Logged("no, (token)"));
}

// The log shows the beginning of the message and its full length of 100000 bytes, but fewer than
// 200 of its letters in a row.
TEST_F(Friends, AHostsLongErrorIsQuotedInTheLogOnlySoFar) {
    LogIn();
    m_Graph.Serve("/ann/picture", R"({"error": {"message": ")" + std::string(100'000, 'x') + R"("}})", 400);
    Network().GetAvatar(
        cFacebookManager::PlayerData(Players().GetSocialPlayerWithID("ann", false)->GetAccount(SOCIAL_FACEBOOK)));
    Play("wait 0.5");
    EXPECT_TRUE(Logged("The social network says \"xxx"));
    EXPECT_TRUE(Logged("(100000 bytes)"));
    EXPECT_FALSE(Logged(std::string(200, 'x')));
}

TEST_F(Friends, APictureThatCannotBeShownGivesTheDefaultOne) {
    LogIn();
    const cFacebookManager::PlayerData ann(Players().GetSocialPlayerWithID("ann", false)->GetAccount(SOCIAL_FACEBOOK));
    const std::string picture = Texture(PICTURE_SIZE, PICTURE_SIZE).EncodePng();
    // Each entry spoils the picture in another way: at the server, in the content, in the transfer
    // or by its size. The 4097 pixel wide image is a valid and small file, refused for its width
    // alone.
    const std::map<std::string, std::function<void()>> troubles = {
        {"missing", [&] { m_Pictures.Serve("/ann", "", 404); }},
        {"garbage", [&] { m_Pictures.Serve("/ann", "<html>"); }},
        {"half an image", [&] { m_Pictures.Serve("/ann", picture.substr(0, picture.size() / 2)); }},
        {"cut short", [&] { m_Pictures.ServeCutShort("/ann", picture); }},
        {"wider than any screen", [&] { m_Pictures.Serve("/ann", Texture(4097, 1).EncodePng()); }},
    };
    for (const auto& [name, makeTrouble] : troubles) {
        // A good picture is loaded before each trouble. Finding the default one afterwards then
        // proves that it replaced the old picture, and not merely that none was ever there.
        m_Pictures.Serve("/ann", picture);
        Network().GetAvatar(ann);
        Play("wait 0.5");
        ASSERT_EQ(ann->Avatar()->width, PICTURE_SIZE);
        makeTrouble();
        Network().GetAvatar(ann);
        Play("wait 0.5");
        EXPECT_EQ(ann->Avatar(), Players().GetDefaultTexture()) << name;
    }
}

// A list is taken whole or not at all: a friend whose id is a number, or an invitable person
// without a picture, spoils the good entries beside it.
TEST_F(Friends, AListWithOneBadEntryOrThatComesTooLateAddsNobody) {
    ServePeople(Person("ann", "Ann") + R"(, {"id": 7})", Invitable("dee") + R"(, {"id": "x", "name": "No picture"})");
    LogIn();
    Network().GetInvitableFriendsList(true, 5);
    EXPECT_THAT(WaitAndHear(), ElementsAre("no list"));
    EXPECT_FALSE(Network().IsDownloadingInvitableFriends());
    EXPECT_FALSE(Network().GetInvitableFriendByIndex(0));

    ServePeople(Person("ann", "Ann"), "");
    // This answer would be good, but the logout overtakes it. It must not bring Ann back or mark
    // the player as connected.
    Network().CallGetMeAndFriends();
    Network().CallFBLogout();
    Play("wait 0.5");
    EXPECT_EQ(Players().GetNumberOfSocialPlayers(), 1);
    EXPECT_FALSE(Players().FacebookIsConnected());
}

// Twelve friends make the list longer than its view, so its scroll position means something: 1 is
// the top and 0 the bottom.
TEST_F(Friends, TheLeaderboardStaysAtTheTopForFirstPlaceAndScrollsDownForLast) {
    std::string many = Person("0", "Friend");
    for (int id = 1; id < 12; ++id)
        many += "," + Person(std::to_string(id), "Friend");
    ServePeople(many, "");
    LogIn();
    Object::Find("Friends", Inactive::INCLUDE)->SetActive(true);
    Play("wait 1.5");
    const Ref<cLeaderboardDisplay> leaderboard = Object::Find<cLeaderboardDisplay>();
    EXPECT_NEAR(leaderboard->m_ScrollRect->VerticalPosition(), 1, 0.01);

    // A score of -1 puts the player below all the friends, and the refreshed list should scroll
    // down to that row.
    Players().m_Me->ForceHighScoreUpdate(-1, "Main", -1, -1);
    leaderboard->RequestRefresh(true);
    Play("wait 1.5");
    EXPECT_NEAR(leaderboard->m_ScrollRect->VerticalPosition(), 0, 0.01);
}

using NoSocialNetwork = ScriptTest;

// Without a graph address the game offers no way into the friends sheet, not even a hidden button.
// A direct login still counts as running at first, and its failure arrives shortly after with a
// message that names the missing setting.
TEST_F(NoSocialNetwork, ALoginFailsWithAClearError) {
    Play("until state TITLE_SCREEN_MENU");
    EXPECT_FALSE(Object::Find("FRIENDS_ENTER", Inactive::INCLUDE));
    cFacebookManager& network = *cFacebookManager::m_Instance;
    network.CallFBLogin();
    EXPECT_TRUE(network.IsLoggingIn());
    Play("wait 0.1");
    EXPECT_THAT(network.GetLastResponse(),
                testing::AllOf(testing::StartsWith("Error Response:\n"), HasSubstr("graphUrl")));
}

} // namespace
