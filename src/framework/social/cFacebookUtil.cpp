/*
 * Builds picture paths, turns the graph's JSON answers into flat dictionaries and lists, and
 * offers small logging and debug drawing helpers. The parsers start from ParseObject and fetch
 * typed values through Member, which throws std::invalid_argument on a missing or wrongly typed
 * one. Friends are read in two steps: DeserializeJSONFriends gives the raw list, and the index
 * functions then check and flatten one person at a time. Nothing is kept between calls.
 */
#include "framework/social/cFacebookUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/net/Url.h"

#include <nlohmann/json.hpp>

using platform::Json;

namespace Vantor::VQSocial::VQFacebook {
namespace {

using Type = Json::value_t;

// Returns a reference into `object`, so that must outlive the result. The type must match exactly;
// a null is not accepted as a string, for example.
const Json& Member(const Json& object, const std::string& key, Type type) {
    const Json& member = platform::JsonMember(object, key);
    if (member.type() != type)
        throw std::invalid_argument("\"" + key + "\" is missing or of the wrong type");
    return member;
}

std::string TextMember(const Json& object, const std::string& key) {
    return Member(object, key, Type::string);
}

// Valid JSON such as an array or a bare number is refused too, since the callers look members up
// by name.
Json ParseObject(const std::string& response) {
    Json answer = platform::ParseJson(response);
    if (!answer.is_object())
        throw std::invalid_argument("the answer is not a JSON object");
    return answer;
}

/// The named texts of a person, and the address of their picture.
cFacebookUtil::Dictionary ReadPerson(const Json& person, std::initializer_list<const char*> keys) {
    cFacebookUtil::Dictionary flat;
    for (const char* key : keys)
        flat[key] = TextMember(person, key);
    // The address is nested: {"picture": {"data": {"url": "a"}}} gives "image_url" the value "a".
    // A person lacking any level is refused, not returned without a picture.
    flat["image_url"] = TextMember(Member(Member(person, "picture", Type::object), "data", Type::object), "url");
    return flat;
}

// An absent "data" means an empty list, but one that is present and not an array, even null,
// throws.
Json DataOf(const Json& answer) {
    return answer.contains("data") ? Member(answer, "data", Type::array) : Json::array();
}

// `y` counts downwards from the top of the canvas while the layout counts upwards, hence the
// negation: a `y` of 20 is placed at -20. The object destroys itself shortly afterwards, so the
// caller must draw again for each frame and must not keep the returned reference. A canvas has to
// exist.
template <class Graphic>
Graphic& ShowForAFrame(float x, float y, engine::Vec2 size) {
    engine::Object& canvas = engine::Object::Find<engine::Canvas>()->GetObject();
    const engine::Layout layout = engine::At::TopLeft(x, -y, size.x, size.y).Pivot(0, 1);
    engine::Object& object = engine::RectTransform::Create("Debug", canvas, layout).GetObject();
    Graphic& graphic = object.Add<Graphic>();
    graphic.CallAfter(0, [&object] { object.Destroy(); });
    return graphic;
}

} // namespace

// The path already holds a question mark, so each option can be appended with an ampersand. For id
// "42" and 128 by 128 it is "/42/picture?g&width=128&height=128&redirect=false". The last
// parameter makes the graph answer with JSON containing the address, which
// DeserializePictureURLString reads, instead of the picture itself.
std::string cFacebookUtil::GetPictureURL(const std::string& facebookID, std::optional<int> width,
                                         std::optional<int> height, const std::optional<std::string>& type) {
    std::string path = fmt::format("/{0}/picture?g", platform::Url::Escape(facebookID));
    if (width)
        path += fmt::format("&width={}", *width);
    if (height)
        path += fmt::format("&height={}", *height);
    if (type)
        path += "&type=" + platform::Url::Escape(*type);
    return path + "&redirect=false";
}

cFacebookUtil::Dictionary cFacebookUtil::DeserializeJSONProfile(const std::string& response) {
    const Json answer = ParseObject(response);
    Dictionary profile;
    // An absent key is simply left out of the profile, but one that is present and not a string
    // throws.
    for (const char* key : {"id", "first_name", "last_name"})
        if (answer.contains(key))
            profile[key] = TextMember(answer, key);
    return profile;
}

cFacebookUtil::List cFacebookUtil::DeserializeJSONFriends(const std::string& response) {
    const Json answer = ParseObject(response);
    List friends = List::array();
    // Either list may be absent, so one function serves both requests. If both are there they are
    // joined, invitable friends first: with two of those and three friends, index 2 is the first
    // friend.
    for (const char* key : {"invitable_friends", "friends"}) {
        if (answer.contains(key)) {
            const Json& people = Member(Member(answer, key, Type::object), "data", Type::array);
            friends.insert(friends.end(), people.begin(), people.end());
        }
    }
    return friends;
}

std::optional<cFacebookUtil::Dictionary> cFacebookUtil::GetFriendAtIndex(const List& friends, int index) {
    // An index out of range is a normal end of the list, told apart from a malformed person, which
    // throws.
    if (index < 0 || index >= std::ssize(friends))
        return std::nullopt;
    engine::Log::Info("Getting friend at index {}", index);
    const Json& person = friends[index];
    Dictionary flat = ReadPerson(person, {"id", "first_name", "last_name"});
    // Optional, so a reader must expect the key to be absent. The dictionary holds only text,
    // which is why the boolean becomes a word.
    if (person.contains("installed"))
        flat["installed"] = Member(person, "installed", Type::boolean).get<bool>() ? "True" : "False";
    return flat;
}

std::optional<cFacebookUtil::Dictionary> cFacebookUtil::GetInvitableFriendAtIndex(const List& friends, int index) {
    if (index < 0 || index >= std::ssize(friends))
        return std::nullopt;
    engine::Log::Info("Getting invitable friend at index {}", index);
    Dictionary flat = ReadPerson(friends[index], {"id", "name"});
    // Not taken from the answer, and in lower case, unlike the words GetFriendAtIndex writes.
    flat["installed"] = "false";
    return flat;
}

cFacebookUtil::Dictionary cFacebookUtil::RandomFriend(const List& friends) {
    // The list must not be empty: no index is then in range, and value() throws
    // std::bad_optional_access.
    return GetFriendAtIndex(friends, engine::Random::Range(0, static_cast<int>(friends.size()))).value();
}

std::optional<std::string> cFacebookUtil::DeserializePictureURLString(const std::string& response) {
    return DeserializePictureURLObject(ParseObject(response));
}

std::optional<std::string> cFacebookUtil::DeserializePictureURLObject(const Json& pictureObj) {
    // "data" is required, but a missing address within it is an ordinary result and gives an empty
    // optional.
    const Json& data = Member(pictureObj, "data", Type::object);
    return data.contains("url") ? std::optional(TextMember(data, "url")) : std::nullopt;
}

cFacebookUtil::List cFacebookUtil::DeserializeScores(const std::string& response) {
    const Json answer = ParseObject(response);
    // A null "data" counts as no scores, where DataOf alone would throw. The contains test must
    // come first, because a const object may not be indexed with an absent key.
    return answer.contains("data") && answer["data"].is_null() ? List() : DataOf(answer);
}

cFacebookUtil::List cFacebookUtil::DeserializeJSONAppRequests(const std::string& response) {
    return DataOf(ParseObject(response));
}

std::vector<std::string> cFacebookUtil::DeserializePermissions(const std::string& response) {
    const Json answer = ParseObject(response);
    std::vector<std::string> permissions;
    // Here "data" must be present, unlike in DataOf, so an answer without it is refused and not
    // taken for an empty list. One malformed entry discards them all.
    for (const Json& entry : Member(answer, "data", Type::array))
        permissions.push_back(TextMember(entry, "permission"));
    return permissions;
}

void cFacebookUtil::Log(const std::string& message) {
    // The message is passed as an argument and not as the format, so braces in it are printed as
    // they are.
    engine::Log::Info("{}", message);
}

void cFacebookUtil::LogError(const std::string& message) {
    engine::Log::Error("{}", message);
}

void cFacebookUtil::JavascriptLog(const std::string& message) {
    engine::Log::Info("console.log: {}", message);
}

void cFacebookUtil::DrawActualSizeTexture(float x, float y, const engine::TexturePtr& texture, float scale) {
    // The texture must not be null, as its size is read here. A texture of 64 by 32 at scale 2 is
    // shown as 128 by 64.
    ShowForAFrame<engine::Image>(x, y, engine::Vec2(texture->width, texture->height) * scale).SetTexture(texture);
}

void cFacebookUtil::DrawSimpleText(float x, float y, const engine::TextStyle& style, const std::string& text) {
    // The label's box is as large as the whole screen, whatever the length of the text.
    auto& label = ShowForAFrame<engine::Text>(x, y, engine::Screen::Size());
    label.m_Style = style;
    label.SetText(text);
}

} // namespace Vantor::VQSocial::VQFacebook
