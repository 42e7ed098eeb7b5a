/*
 * Sends requests to the social network and hands each result to its caller on a later frame.
 * Everything, including answers known at once, goes into one pending list; OnFrame takes out what
 * is done and calls back the owners that still exist. Logging in is an ordinary request whose
 * callback stores the token and user id before passing the result on. The account number rises
 * with each logout and each change of user, which lets a login that was overtaken by a logout be
 * thrown away.
 */
#include "platform/socialnetwork/SocialNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "platform/Settings.h"
#include "platform/formats/Json.h"
#include "platform/formats/Texts.h"
#include "platform/net/Url.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace platform {
namespace {

/// The permissions of the last login. That it exists is all that is remembered of it.
constexpr const char* SCOPE_KEY = "SocialNetwork/Scope";

// Paths start with a slash, so those at the end of the setting are dropped to avoid doubling them.
std::string GraphRoot() {
    std::string root = Settings::Get().m_GraphUrl;
    while (root.ends_with('/'))
        root.pop_back();
    return root;
}

std::string Join(const SocialNetwork::Names& names) {
    std::string joined;
    // A comma goes in only once there is text before it, so a leading empty name leaves no trace.
    // LogIn relies on this: an empty scope joined with "email" gives "email", and then "friends"
    // makes "email,friends".
    for (const std::string& name : names)
        joined.append(joined.empty() ? "" : ",").append(name);
    return joined;
}

/// Leaves out what is empty.
std::string Encode(const SocialNetwork::Form& form) {
    std::string body;
    for (const auto& [name, value] : form)
        if (!value.empty())
            body += fmt::format("{}{}={}", body.empty() ? "" : "&", Url::Escape(name), Url::Escape(value));
    return body;
}

/// Percent-encoding leaves an id of ".." as it is.
bool ClimbsOut(std::string_view path) {
    // Looks at whole segments before the query: "/me/../x" is caught, while "/a..b" and
    // "/me?x=/../" pass.
    return std::ranges::count(Split(path.substr(0, path.find('?')), '/'), "..") > 0;
}

/// Empty unless the member is a text that can stand in a header.
std::string PlainText(const Json& object, std::string_view key) {
    // The token ends up in a request header, where a line break would end the header early.
    const Json& member = JsonMember(object, key);
    return member.is_string() && !HasControlCharacters(member.get<std::string>()) ? member.get<std::string>() : "";
}

} // namespace

bool SocialNetwork::IsConfigured() {
    return !Settings::Get().m_GraphUrl.empty();
}

std::string SocialNetwork::GetAppCentreAddress() {
    return GraphRoot() + "/appcenter/";
}

// With no earlier login to renew, the caller still gets an answer, an empty result that reads as
// success.
void SocialNetwork::Initialise(Reply reply) {
    if (IsConfigured() && Prefs::Has(SCOPE_KEY))
        LogIn({}, std::move(reply));
    else
        AnswerLater({}, std::move(reply));
}

void SocialNetwork::ActivateApp() {
    if (IsLoggedIn())
        Request(fmt::format("/{}/activities", APP_ID), Method::POST, {}, {{"event", "activate_app"}});
}

// Asks for the stored permissions together with the new ones, leaving out repeats, so that a login
// for publishing does not lose those granted for reading.
void SocialNetwork::LogIn(const Names& permissions, Reply reply) {
    std::string scope = Prefs::GetString(SCOPE_KEY);
    for (const std::string& permission : permissions)
        if (std::ranges::count(Split(scope, ','), permission) == 0)
            scope = Join({scope, permission});

    // The caller's reply is wrapped in one owned by the service, so the login is taken even if the
    // caller has gone by then. The account number is captured as it stands when the request
    // leaves.
    const auto finish = [this, scope, reply = std::move(reply), asked = m_AccountNumber](const Result& answer) {
        // A logout has overtaken it when the account has changed meanwhile and nobody is logged in.
        const bool overtaken = asked != m_AccountNumber && !IsLoggedIn();
        // If the number was 3 when asked and a logout made it 4, the answer is reported as
        // cancelled and its token is not stored.
        const Result result = overtaken ? Result{.m_bCancelled = true} : TakeLogin(answer, scope);
        if (reply.m_Owner && reply.m_Callback)
            reply.m_Callback(result);
    };
    Request("/login", Method::POST, {this, finish}, {{"app_id", APP_ID}, {"scope", scope}});
}

SocialNetwork::Result SocialNetwork::TakeLogin(const Result& answer, const std::string& scope) {
    if (answer.m_Error || answer.m_bCancelled)
        return {answer.m_Error, answer.m_bCancelled};
    const Json json = ParseJson(answer.m_Text);
    const std::string token = PlainText(json, "access_token");
    const std::string userId = PlainText(json, "user_id");
    // Both parts are checked before either is stored, so a bad answer leaves the present login
    // whole.
    if (token.empty() || userId.empty())
        return {"The social network's answer holds no login"};

    m_Token = token;
    // The exchange yields the previous id. Renewing the token of the same user keeps the number;
    // going from no user to "7" raises it.
    if (std::exchange(m_UserId, userId) != userId)
        ++m_AccountNumber;
    // Stored after success only, so a failed login does not widen what the next one asks for.
    Prefs::SetString(SCOPE_KEY, scope);
    Prefs::Save();
    return {};
}

void SocialNetwork::LogOut() {
    m_Token.clear();
    m_UserId.clear();
    // Raised even when nobody is logged in, because a login may still be under way.
    ++m_AccountNumber;
    // Without this key, Initialise does not log in at the next launch.
    Prefs::Delete(SCOPE_KEY);
    Prefs::Save();
}

void SocialNetwork::Request(const std::string& path, Method method, Reply reply, Form form) {
    // The leading slash decides everything below: which address is used, whether the token goes
    // along and whether the answer must be JSON.
    const bool onGraph = path.starts_with('/');
    if (onGraph && !IsConfigured())
        return AnswerLater({"No social network is set up: settings.json has no graphUrl"}, std::move(reply));

    if (onGraph && ClimbsOut(path))
        return AnswerLater({"The request's path leaves the social network's graph"}, std::move(reply));

    HttpOptions options;
    // A deletion travels as a POST with an extra field, which has to be added before the form is
    // encoded. The form of a GET is not sent.
    if (method == Method::DELETE)
        form.emplace_back("method", "delete");
    if (method != Method::GET)
        options.m_PostBody = Encode(form);
    if (onGraph)
        options.m_BearerToken = m_Token;
    m_Pending.push_back(
        {HttpRequest(onGraph ? GraphRoot() + path : path, std::move(options)), onGraph, {}, std::move(reply), m_Token});
}

// Fields left empty, an absent recipient limit among them, are dropped by Encode.
void SocialNetwork::SendAppRequest(const AppRequest& request, Reply reply) {
    Request("/me/apprequests", Method::POST, std::move(reply),
            {{"message", request.m_Message},
             {"to", Join(request.m_Recipients)},
             {"filters", Join(request.m_Filters)},
             {"exclude_ids", Join(request.m_Excluded)},
             {"max_recipients", request.m_MaxRecipients ? std::to_string(*request.m_MaxRecipients) : ""},
             {"data", request.m_Data},
             {"title", request.m_Title}});
}

void SocialNetwork::ShareToFeed(const FeedStory& story, Reply reply) {
    Request("/me/feed", Method::POST, std::move(reply),
            {{"to", story.m_Recipient},
             {"link", story.m_Link},
             {"name", story.m_Name},
             {"caption", story.m_Caption},
             {"description", story.m_Description},
             {"picture", story.m_Picture},
             {"source", story.m_MediaSource}});
}

void SocialNetwork::AnswerLater(Result result, Reply reply) {
    // An entry without a request never counts as waiting, so the next OnFrame delivers it.
    m_Pending.push_back({.result = std::move(result), .reply = std::move(reply)});
}

void SocialNetwork::OnFrame() {
    const auto isWaiting = [](const Pending& pending) { return pending.request && !pending.request->IsDone(); };
    // Also true for an empty list.
    if (std::ranges::all_of(m_Pending, isWaiting))
        return;
    // Waiting entries move to the front and the finished ones behind them, both in the order in
    // which they were made.
    const auto done = std::ranges::stable_partition(m_Pending, isWaiting);
    // Finished entries leave the list before any callback runs. A callback may make a request, and
    // that push_back could move the elements being walked.
    const std::vector<Pending> answered(std::make_move_iterator(done.begin()), std::make_move_iterator(done.end()));
    m_Pending.erase(done.begin(), done.end());

    for (const Pending& pending : answered)
        if (pending.reply.m_Owner && pending.reply.m_Callback)
            pending.reply.m_Callback(pending.request ? ReadAnswer(pending) : pending.result);
}

// The network's own message comes before a transfer error, and that before an unreadable answer.
// For a whole address the body is not parsed, so a transfer error is the one error possible.
SocialNetwork::Result SocialNetwork::ReadAnswer(const Pending& pending) {
    const HttpResponse& response = pending.request->GetResponse();
    const Json json = pending.expectsJson ? ParseJson(response.m_Body) : Json();
    Result result{.m_bCancelled = JsonMember(json, "cancelled") == true, .m_Text = response.m_Body};

    // Errors get logged, and a host may quote the token in one.
    if (const std::string message = PlainText(JsonMember(json, "error"), "message"); !message.empty())
        result.m_Error = "The social network says " + Quoted(ReplaceAll(message, pending.token, "(token)"));
    else if (!response.m_Error.empty())
        result.m_Error = response.m_Error;
    else if (pending.expectsJson && (!json.is_object() || json.contains("error")))
        result.m_Error = "The social network's answer cannot be read";
    return result;
}

} // namespace platform
