#pragma once

#include "engine/core/Service.h"
#include "platform/net/HttpRequest.h"

#include <functional>
#include <optional>

namespace platform {

/// The client of the social network at the setting `graphUrl`; docs/SOCIAL.md gives what it asks of that host.
/// Every answer comes on a later frame, never inside the call, and is dropped if its owner is gone by then.
/// The access token lives in memory only and is sent to that host alone.
class SocialNetwork final : public engine::Service {
public:
    enum class Method { GET, POST, DELETE };

    struct Result {
        /// Absent when all went well.
        std::optional<std::string> m_Error;
        bool m_bCancelled = false;
        std::string m_Text;
    };

    using Callback = std::function<void(const Result&)>;
    /// Who hears of a result, and how.
    struct Reply {
        engine::Ref<const Referable> m_Owner;
        Callback m_Callback;
    };

    using Names = std::vector<std::string>;
    using Form = std::vector<std::pair<std::string, std::string>>;

    struct AppRequest {
        std::string m_Message;
        Names m_Recipients, m_Filters, m_Excluded;
        std::optional<int> m_MaxRecipients;
        std::string m_Data, m_Title;
    };

    struct FeedStory {
        /// Empty for the player's own feed.
        std::string m_Recipient;
        std::string m_Link, m_Name, m_Caption, m_Description, m_Picture, m_MediaSource;
    };

    static constexpr const char* APP_ID = "pellomar";

    static SocialNetwork& Get() { return Service::Get<SocialNetwork>(); }
    static bool IsConfigured();
    /// The address under which the network shows its games, ending in a slash.
    static std::string GetAppCentreAddress();

    /// Gets a fresh token first, when the player was logged in at the last launch.
    void Initialise(Reply reply);
    /// Tells the network of a logged-in player that the game has started.
    void ActivateApp();
    /// For reading or for publishing: the permissions are added to those asked for before.
    void LogIn(const Names& permissions, Reply reply);
    void LogOut();
    bool IsLoggedIn() const { return !m_Token.empty(); }
    const std::string& GetUserId() const { return m_UserId; }
    /// Changes whenever the account does, so that a late answer can be told from a current one.
    int GetAccountNumber() const { return m_AccountNumber; }

    /// `path` starts with a slash. A whole http or https address is fetched as it is, without the token.
    void Request(const std::string& path, Method method, Reply reply, Form form = {});
    void SendAppRequest(const AppRequest& request, Reply reply);
    void ShareToFeed(const FeedStory& story, Reply reply);

private:
    struct Pending {
        /// Without one, `result` is the answer.
        std::optional<HttpRequest> request;
        bool expectsJson = false;
        Result result;
        Reply reply;
        /// As it was when the request left; the player may have logged out since.
        std::string token;
    };

    void OnFrame() override;
    void AnswerLater(Result result, Reply reply);
    static Result ReadAnswer(const Pending& pending);
    /// Takes the token, and answers a result that does not hold it.
    Result TakeLogin(const Result& answer, const std::string& scope);

    std::vector<Pending> m_Pending;
    std::string m_Token;
    std::string m_UserId;
    int m_AccountNumber = 0;
};

} // namespace platform
