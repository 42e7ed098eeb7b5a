/*
 * Turns the component keys of a node's JSON into attachments, functions that each add one
 * configured component to an Object. The JSON and the scope are read while the attachment is made,
 * and the function keeps only the results, so it can be run on many objects later without either
 * of them. One table ties keys to readers and serves both the key check and the reading.
 */
#include "engine/render/model/NodeComponents.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Clips.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/Object.h"
#include "engine/effects/EffectReader.h"
#include "engine/text/WorldText.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

Attachment ReadClips(const Json& node, const ModelScope& /*scope*/) {
    std::vector<ClipPtr> clips;
    // A single name iterates as a list of one.
    for (const Json& file : node["clips"])
        std::ranges::copy(Clips::All(file.get<std::string>()), std::back_inserter(clips));
    return [clips, first = node.value("play", "")](Object& object) {
        auto& player = object.Add<ClipPlayer>();
        for (const ClipPtr& clip : clips)
            player.AddClip(clip);
        // Without a "play" name the clips are still added, but none starts by itself.
        player.m_bPlayOnEnable = !first.empty();
        if (player.m_bPlayOnEnable)
            player.SetDefaultClip(first);
    };
}

Attachment ReadCollider(const Json& node, const ModelScope& scope) {
    // The text is written as the value of `scale`, so it begins with the size and may go on with
    // options that place the box, as in "1,2,1 y=0.5". Its position becomes the collider's centre.
    const std::string text = "scale=" + node["collider"].get<std::string>();
    return [box = Pose().With(ModelLine(text, 0, scope))](Object& object) {
        auto& collider = object.Add<BoxCollider>();
        collider.m_Size = box.scale;
        collider.m_Centre = box.position;
    };
}

Attachment ReadParticles(const Json& node, const ModelScope& scope) {
    return [settings = ReadParticleSettings(node["particles"], scope)](Object& object) {
        object.Add<ParticleSystem>().m_Settings = settings;
    };
}

Attachment ReadTrail(const Json& node, const ModelScope& scope) {
    return [settings = ReadTrailSettings(node["trail"], scope)](Object& object) {
        object.Add<Trail>().m_Settings = settings;
    };
}

Attachment ReadText(const Json& node, const ModelScope& scope) {
    const Json& json = node["text"];
    const Vec4 color = scope.ReadColor(json.value("color", "white")).rgba;
    // `at` makes the size compulsory, while the value falls back to an empty text and the colour
    // to white.
    return [value = json.value("value", ""), size = scope.ReadValue(json.at("size")), color](Object& object) {
        auto& text = object.Add<WorldText>();
        text.m_Style.size = size;
        text.m_Color = {color.r, color.g, color.b, color.a};
        text.SetText(value);
    };
}

struct ComponentKind {
    std::string_view key;
    Attachment (*read)(const Json& node, const ModelScope& scope);
};

// Attachments are appended in this order, whatever the order of the keys in the node. A new kind
// needs only its reader and a row here.
constexpr ComponentKind KINDS[] = {
    {"clips", ReadClips}, {"collider", ReadCollider}, {"particles", ReadParticles},
    {"text", ReadText},   {"trail", ReadTrail},
};

} // namespace

bool IsComponentKey(std::string_view key) {
    // "play" has no row of its own because `ReadClips` reads it along with "clips".
    return key == "play" || std::ranges::count(KINDS, key, &ComponentKind::key) > 0;
}

void ReadComponents(const Json& node, const ModelScope& scope, std::vector<Attachment>& attachments) {
    for (const ComponentKind& kind : KINDS)
        if (node.contains(kind.key))
            attachments.push_back(kind.read(node, scope));
}

} // namespace engine
