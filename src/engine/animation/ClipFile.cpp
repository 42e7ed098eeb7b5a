/*
 * Turns parsed JSON into named poses and shared clips. The names of the extended files are copied
 * in first, then the poses are read and then the clips, since each entry may refer to what is
 * known by then. A clip begins empty or as a copy of another, takes its keys one heading at a
 * time, and has its settings applied last. The helpers throw plain errors, to which `ReadSection`
 * adds the file and the entry.
 */
#include "engine/animation/ClipFile.h"

#include "engine/math/Color.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view SETTINGS[] = {"loop", "length", "fade", "ease", "like", "mirror", "speed"};

[[noreturn]] void Reject(const std::string& what, const std::string& text) {
    throw std::invalid_argument(what + " \"" + text + "\"");
}

Vec4 ReadValue(const Json& json) {
    if (json.is_boolean())
        return Vec4(json.get<bool>() ? 1.0f : 0.0f);
    // A number fills all four parts, just as `Clip::Key` does with a single one.
    if (json.is_number())
        return Vec4(json.get<float>());
    if (json.is_string())
        return Color::Parse(json.get<std::string>()).Rgba();
    const auto parts = json.get<std::vector<float>>();
    // The copy below writes straight into the four floats of the vector, so more than four would
    // run past its end.
    if (parts.size() < 2 || parts.size() > 4)
        Reject("a list needs two to four numbers, unlike", json.dump());
    // Parts that the list leaves out keep these values: [1, 2] becomes (1, 2, 0, 1).
    Vec4 value(0, 0, 0, 1);
    std::ranges::copy(parts, &value.x);
    return value;
}

Ease ReadEase(const std::string& name) {
    const std::optional<Ease> ease = EaseNamed(name);
    if (!ease)
        Reject("there is no ease", name);
    return *ease;
}

Clip::Axis ReadAxis(const std::string& name) {
    // Checking the whole name first keeps the cast in range: 'z' - 'x' is 2, which is `Axis::Z`.
    if (name != "x" && name != "y" && name != "z")
        Reject("there is no axis", name);
    return static_cast<Clip::Axis>(name.front() - 'x');
}

template <class Read>
void ReadSection(const std::string& file, const Json& json, const char* section, Read read) {
    // Both sections are optional.
    if (!json.contains(section))
        return;
    for (const auto& entry : json.at(section).items()) {
        try {
            read(entry.key(), entry.value());
        } catch (const std::exception& error) {
            // Errors of the JSON library, such as a wrong type, derive from `std::exception` too
            // and so get the same treatment.
            throw AssetError(file, entry.key(), error.what());
        }
    }
}

} // namespace

ClipFile::ClipFile(const std::string& file, const Json& json, const std::vector<const ClipFile*>& bases) {
    for (const ClipFile* base : bases) {
        // `insert` keeps what is there, so where two bases share a name, the one listed first
        // wins. This file's own entries are assigned later and replace either.
        m_Poses.insert(base->m_Poses.begin(), base->m_Poses.end());
        m_Known.insert(base->m_Known.begin(), base->m_Known.end());
    }
    // Poses come first because the keys of clips name them. The right side is evaluated before the
    // name is entered, so a pose may build on an inherited one of its own name.
    ReadSection(file, json, "poses",
                [this](const std::string& name, const Json& pose) { m_Poses[name] = ReadPose(pose); });
    ReadSection(file, json, "clips", [this](const std::string& name, const Json& clip) {
        // `m_Known` also holds inherited clips, `m_Clips` just this file's. As with poses, a clip
        // can be `like` the inherited clip that it replaces.
        m_Known[name] = m_Clips.emplace_back(ReadClip(name, clip).Share());
    });
}

ClipPtr ClipFile::Find(std::string_view name) const {
    const auto found = m_Known.find(name);
    return found == m_Known.end() ? nullptr : found->second;
}

ClipFile::Pose ClipFile::ReadPose(const Json& json) const {
    Pose pose;
    // Names are separated by spaces, and a later pose overrides the channels it shares with an
    // earlier one. Channels written out in the object itself come last and override both.
    std::istringstream names(json.is_string() ? json.get<std::string>() : json.value("pose", ""));
    for (std::string name; names >> name;) {
        if (!m_Poses.contains(name))
            Reject("there is no pose", name);
        for (const auto& [channel, value] : m_Poses.at(name))
            pose[channel] = value;
    }
    if (json.is_string())
        return pose;
    for (const auto& member : json.items()) {
        // Any other member is taken as a channel. `ReadKey` deals with the event.
        if (member.key() != "pose" && member.key() != "event")
            pose[member.key()] = ReadValue(member.value());
    }
    return pose;
}

Clip ClipFile::ReadClip(const std::string& name, const Json& json) const {
    Clip clip = StartOf(name, json);
    const Ease usualEase = ReadEase(json.value("ease", "smooth"));
    for (const auto& member : json.items()) {
        // A leading digit marks a key, so half a second has to be written "0.5"; ".5" would be
        // rejected as a setting. The cast is needed because `isdigit` is undefined for negative
        // characters.
        if (std::isdigit(static_cast<unsigned char>(member.key()[0])))
            ReadKey(clip, member.key(), member.value(), usualEase);
        else if (std::ranges::find(SETTINGS, member.key()) == std::end(SETTINGS))
            Reject("there is no setting", member.key());
    }
    const float speed = json.value("speed", 1.0f);
    // `SpeedUp` divides by this.
    if (speed <= 0)
        Reject("the speed must be above 0, unlike", json.at("speed").dump());
    // Without a setting of its own, the clip keeps what it copied from the one it is like.
    clip.Looping(json.value("loop", clip.Loops())).FadingIn(json.value("fade", clip.FadeTime()));
    // The speed comes last, so keys and length are written in unscaled time: a length of 2 at
    // speed 2 lasts 1 second. The default of 0 changes nothing, because `Lasting` never shortens.
    return clip.Lasting(json.value("length", 0.0f)).SpeedUp(speed);
}

Clip ClipFile::StartOf(const std::string& name, const Json& json) const {
    if (!json.contains("like"))
        return Clip(name);
    const std::string likeName = json.at("like");
    const ClipPtr like = Find(likeName);
    if (!like)
        Reject("there is no earlier clip", likeName);
    // A copy, since the shared clip is const and others may hold it. It is mirrored before this
    // clip's own keys are read, so those are not reflected.
    Clip clip = *like;
    if (json.contains("mirror"))
        clip.Mirror(ReadAxis(json.at("mirror")));
    return clip.Rename(name);
}

void ClipFile::ReadKey(Clip& clip, const std::string& heading, const Json& json, Ease usualEase) const {
    std::istringstream words(heading);
    float time = 0;
    std::string easeName;
    // "0.25 smooth" gives a time of 0.25 and an ease of its own; "0.25" alone leaves the name
    // empty and takes the clip's usual ease.
    words >> time >> easeName;
    const Ease ease = easeName.empty() ? usualEase : ReadEase(easeName);
    for (const auto& [channel, value] : ReadPose(json))
        clip.Key(channel, time, value, ease);
    // False as well when the key is just a string of pose names.
    if (json.contains("event"))
        clip.EventAt(time, json.at("event"));
}

} // namespace engine
