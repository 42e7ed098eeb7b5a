/*
 * Stands in for a social network on a loopback HTTP server, with made-up people and pictures drawn
 * in code. The constructor registers the JSON paths through Answer, which tells the listener of
 * each request before it replies. Most replies are built once and copied into their handlers; the
 * permissions in m_Granted are what changes, written by /login and read by /me/permissions under
 * m_Lock. The picture files go to the server directly, without a word to the listener.
 */
#include "friends/MadeUpNetwork.h"

#include "engine/render/Texture.h"
#include "platform/formats/Texts.h"
#include "platform/socialnetwork/SocialNetwork.h"

#include <fmt/core.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>

using nlohmann::json;

namespace friends {
namespace {

// Both the login's user_id and the id in the profile, so that the two describe the same player.
constexpr const char* PLAYER_ID = "made-up-you";
constexpr const char* TOKEN = "made-up-token";
constexpr int PICTURE_SIZE = 128;

// Plain C strings and a fixed array let the tables of people be constexpr.
struct Person {
    const char* id;
    const char* firstName;
    /// The background of their picture.
    std::array<std::uint8_t, 3> colour;
};

/// Who plays the game already, and so is on the leaderboard.
constexpr Person FRIENDS[]{{"made-up-ann", "Made-up Ann", {233, 99, 86}},
                           {"made-up-bo", "Made-up Bo", {92, 170, 96}},
                           {"made-up-cy", "Made-up Cy", {242, 176, 60}}};
/// Who could be invited to play.
constexpr Person STRANGERS[]{{"made-up-dee", "Made-up Dee", {150, 108, 206}},
                             {"made-up-eve", "Made-up Eve", {64, 170, 190}},
                             {"made-up-fin", "Made-up Fin", {206, 110, 160}}};
constexpr Person PLAYER{PLAYER_ID, "You", {150, 186, 224}};
constexpr const char* LAST_NAME = "Example";

// Used both for the address that a profile gives and for the path that the image is served at, so
// the two cannot drift apart.
std::string PicturePath(const Person& person) {
    return fmt::format("/pictures/{}.png", person.id);
}

/// Where their picture is, as a profile holds it and as a picture request is answered.
json PictureField(const LoopbackServer& server, const Person& person) {
    // The nested braces make objects, not arrays: {"data": {"url": "..."}}.
    return {{"data", {{"url", server.Address(PicturePath(person))}}}};
}

std::string PictureOf(const Person& person) {
    engine::Texture picture(PICTURE_SIZE, PICTURE_SIZE);
    for (int y = 0; y < PICTURE_SIZE; ++y) {
        for (int x = 0; x < PICTURE_SIZE; ++x) {
            // Gives the distance as a share of the picture's side, so the figure scales with
            // PICTURE_SIZE. At 128, the head's centre is at (64, 48.6) with a radius of about 24
            // pixels. The corner (0, 0) lies 0.63 from it and 1.1 from the shoulders' centre, and
            // so gets the background colour.
            const auto at = [&](float cx, float cy) {
                return std::hypot(x - cx * PICTURE_SIZE, y - cy * PICTURE_SIZE) / PICTURE_SIZE;
            };
            // A head and shoulders.
            const bool white = at(0.5f, 0.38f) < 0.19f || at(0.5f, 0.98f) < 0.36f;
            std::uint8_t* pixel = picture.At(x, y);
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = white ? 255 : person.colour[channel];
            // The loop above fills only the three colour channels; this makes the pixel opaque.
            pixel[3] = 255;
        }
    }
    return picture.EncodePng();
}

} // namespace

// The server has to exist before the body runs, because the handlers are registered with it and
// the picture addresses come from it.
MadeUpNetwork::MadeUpNetwork(const Options& options, Listener listener)
    : m_Options(options), m_Listener(std::move(listener)), m_Server(LoopbackServer::Scheme::HTTP, options.port) {
    Answer("/login", [this](const httplib::Request& request) {
        const std::lock_guard lock(m_Lock);
        const std::string scope = request.get_param_value("scope");
        // A scope of "a,b" grants a and b. A later login adds to what was granted before, since no
        // handler takes a permission back.
        for (const std::string_view permission : platform::Split(scope, ','))
            m_Granted.emplace(permission);
        return json{{"access_token", TOKEN}, {"user_id", PLAYER_ID}}.dump();
    });
    Answer("/me/permissions", [this](const httplib::Request&) {
        // Takes the same lock as /login, so that the list cannot change while it is being walked.
        const std::lock_guard lock(m_Lock);
        json data = json::array();
        for (const std::string& permission : m_Granted)
            data.push_back({{"permission", permission}, {"status", "granted"}});
        return json{{"data", data}}.dump();
    });
    // Chosen once, from the options, for all three paths below. Each handler keeps its own copy,
    // as this string is gone by the time a request comes.
    const std::string reply = m_Options.cancel ? R"({"cancelled": true})" : "{}";
    for (const char* path : {"/me/apprequests", "/me/og.likes", "/me/feed"})
        Answer(path, [reply](const httplib::Request&) { return reply; });
    Answer(fmt::format("/{}/activities", platform::SocialNetwork::APP_ID),
           [](const httplib::Request&) { return "{}"; });
    ServePeople();
    ServePictures();
}

void MadeUpNetwork::Answer(const std::string& path, std::function<std::string(const httplib::Request&)> answer) {
    // The handler holds this, so the object must stay where it is for as long as the server can
    // call it.
    m_Server.Handle(path,
                    [this, answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
                        // The path and form say what the game did; the token in the headers is left out.
                        std::string heard = request.method + " " + request.path;
                        // A GET of /me with fields=id is heard as "GET /me fields=id".
                        for (const auto& [name, value] : request.params)
                            heard += fmt::format(" {}={}", name, value);
                        m_Listener(heard);
                        response.set_content(answer(request), "application/json");
                    });
}

void MadeUpNetwork::ServePeople() {
    json friends = json::array();
    // Friends carry first and last names apart and are marked as installed, while the strangers
    // below get one full name.
    for (const Person& person : FRIENDS)
        friends.push_back({{"id", person.id},
                           {"first_name", person.firstName},
                           {"last_name", LAST_NAME},
                           {"installed", true},
                           {"picture", PictureField(m_Server, person)}});
    json strangers = json::array();
    for (const Person& person : STRANGERS)
        strangers.push_back({{"id", person.id},
                             {"name", fmt::format("{} {}", person.firstName, LAST_NAME)},
                             {"picture", PictureField(m_Server, person)}});
    const json profile{{"id", PLAYER.id},
                       {"first_name", PLAYER.firstName},
                       {"last_name", LAST_NAME},
                       {"picture", PictureField(m_Server, PLAYER)},
                       {"friends", {{"data", friends}}}};
    const std::string invitable = json{{"invitable_friends", {{"data", strangers}}}}.dump();
    Answer("/me", [profile = profile.dump(), invitable](const httplib::Request& request) {
        // One path serves two questions: fields that start with "invitable" get the strangers, and
        // everything else, a request without fields included, gets the profile with the friends in
        // it.
        return request.get_param_value("fields").starts_with("invitable") ? invitable : profile;
    });
}

void MadeUpNetwork::ServePictures() {
    std::vector<Person> everyone{PLAYER};
    everyone.insert(everyone.end(), std::begin(FRIENDS), std::end(FRIENDS));
    everyone.insert(everyone.end(), std::begin(STRANGERS), std::end(STRANGERS));
    // Each person gets two paths. For made-up-bo, /made-up-bo/picture answers with JSON that holds
    // the address of /pictures/made-up-bo.png, and that one serves the image. All seven images are
    // drawn here, before any is asked for.
    for (const Person& person : everyone) {
        const std::string answer = PictureField(m_Server, person).dump();
        Answer(fmt::format("/{}/picture", person.id), [answer](const httplib::Request&) { return answer; });
        m_Server.Serve(PicturePath(person), PictureOf(person));
    }
}

} // namespace friends
