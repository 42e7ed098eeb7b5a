#pragma once

#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "platform/formats/Json.h"

#include <map>
#include <vector>

namespace engine {
struct TextStyle;
}

namespace Vantor::VQSocial::VQFacebook {

/// Turns the graph's answers into flat dictionaries. An answer of another shape throws std::invalid_argument.
class cFacebookUtil {
public:
    using Dictionary = std::map<std::string, std::string>;
    /// A JSON array.
    using List = platform::Json;

    static std::string GetPictureURL(const std::string& facebookID, std::optional<int> width = {},
                                     std::optional<int> height = {}, const std::optional<std::string>& type = {});

    /// Whichever of "id", "first_name" and "last_name" the answer holds.
    static Dictionary DeserializeJSONProfile(const std::string& response);
    /// The invitable friends, then the friends.
    static List DeserializeJSONFriends(const std::string& response);
    /// "id", "first_name", "last_name", "image_url" and, when known, "installed". Nothing outside the list.
    static std::optional<Dictionary> GetFriendAtIndex(const List& friends, int index);
    /// "id", "name", "image_url" and "installed". Nothing outside the list.
    static std::optional<Dictionary> GetInvitableFriendAtIndex(const List& friends, int index);
    static Dictionary RandomFriend(const List& friends);
    static std::optional<std::string> DeserializePictureURLString(const std::string& response);
    static std::optional<std::string> DeserializePictureURLObject(const platform::Json& pictureObj);
    /// Null when the answer's "data" is.
    static List DeserializeScores(const std::string& response);
    static List DeserializeJSONAppRequests(const std::string& response);
    /// Every permission that the answer names, granted or not.
    static std::vector<std::string> DeserializePermissions(const std::string& response);

    // Aids for debugging

    static void Log(const std::string& message);
    static void LogError(const std::string& message);
    /// There is no page around the game, so this goes to the log as well.
    static void JavascriptLog(const std::string& message);
    /// These two show something over the interface for the frame being drawn; (x, y) counts from the top left.
    static void DrawActualSizeTexture(float x, float y, const engine::TexturePtr& texture, float scale = 1);
    static void DrawSimpleText(float x, float y, const engine::TextStyle& style, const std::string& text);
};

} // namespace Vantor::VQSocial::VQFacebook
