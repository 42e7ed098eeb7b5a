/*
 * Moves objects by the tracks of one selected clip, blending from the pose they were in. `Select`
 * resolves a clip's paths to channels the first time it sees the clip, and takes a snapshot of
 * every channel's value. `Pose` samples the tracks, blends from that snapshot and writes to the
 * objects. Channels are shared between clips, so that one clip takes a property over where another
 * left it, and they are only added, never removed, so that the indices in a binding stay right.
 */
#include "engine/animation/Puppet.h"

#include "engine/animation/Animatable.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <algorithm>

namespace engine {
namespace {

Vec4 Packed(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// The quaternion's constructor takes w first, whereas the packed form has it last.
Quat Unpacked(const Vec4& rotation) {
    return {rotation.w, rotation.x, rotation.y, rotation.z};
}

bool IsRotation(Property property) {
    return property == Property::ROTATION || property == Property::TURN;
}

/// A track's value in the form that a channel keeps it.
Vec4 AsKept(Property property, const Vec4& value) {
    return IsRotation(property) ? Packed(Euler(Vec3(value))) : value;
}

// An active flag has no halfway, so it switches at once. Slerp works on orientations, not angles:
// from 350 to 10 degrees it turns by 20.
Vec4 Blend(Property property, const Vec4& from, const Vec4& to, float weight) {
    if (weight >= 1 || property == Property::ACTIVE)
        return to;
    return IsRotation(property) ? Packed(Slerp(Unpacked(from), Unpacked(to), weight)) : Lerp(from, to, weight);
}

// Meant for the relative properties; `Write` reads the rest of no others.
Vec4 PlacementOf(const Object& object, Property property) {
    if (property == Property::TURN)
        return Packed(object.LocalRotation());
    return {property == Property::STRETCH ? object.LocalScale() : object.LocalPosition(), 0};
}

// An empty path gives the starting object, and a name that is not found ends the walk with null.
// "arm/hand" looks for "arm", then for "hand" below it; the last name has no slash, hence the
// clamping to the path's size.
Ref<Object> Follow(Ref<Object> object, std::string_view path) {
    while (object && !path.empty()) {
        const std::size_t slash = std::min(path.find('/'), path.size());
        object = object->FindChild(path.substr(0, slash));
        path.remove_prefix(std::min(slash + 1, path.size()));
    }
    return object;
}

} // namespace

// `root` counts only the first time a clip is selected; after that its binding is reused.
void Puppet::Select(Object& root, const ClipPtr& clip) {
    m_Selected = static_cast<std::size_t>(std::ranges::find(m_Bindings, clip, &Binding::m_Clip) - m_Bindings.begin());
    if (m_Selected == m_Bindings.size())
        m_Bindings.push_back(Bind(root, clip));
    for (Channel& channel : m_Channels) {
        channel.m_From = channel.m_Value;
        // An absolute property that no clip has set yet has only a placeholder in `m_Value`.
        // Blending from that would drag the object in from zero, so `Pose` gives such a channel
        // its target at full weight.
        channel.m_bBlends = channel.m_bPosed || IsRelative(channel.m_Property);
    }
}

void Puppet::Pose(float time, float weight) {
    // By index: switching an object on runs its components, and they may play another clip.
    for (std::size_t index = 0; index < m_Channels.size(); ++index) {
        Channel& channel = m_Channels[index];
        const Property property = channel.m_Property;
        const Track* track = SelectedTrack(index);
        // Without a track, an absolute property stays as it was last set, while a relative one
        // that is away from rest is led back there.
        if (!track && !(channel.m_bPosed && IsRelative(property)))
            continue;
        const Vec4 target = AsKept(property, track ? track->Evaluate(time) : RestValue(property));
        // A relative channel without a track reaches rest at full weight and is skipped from then
        // on. This is set before `Write`, since a clip selected from within that call can grow
        // `m_Channels` and leave `channel` dangling.
        channel.m_bPosed = track || weight < 1;
        Write(channel, Blend(property, channel.m_From, target, channel.m_bBlends ? weight : 1));
    }
}

// Absolute properties keep both their values and their `m_bPosed`, as the rest of a channel says
// nothing about them.
void Puppet::Relax() {
    for (Channel& channel : m_Channels) {
        if (IsRelative(channel.m_Property) && std::exchange(channel.m_bPosed, false))
            Write(channel, AsKept(channel.m_Property, RestValue(channel.m_Property)));
    }
}

bool Puppet::IsShown() const {
    for (std::size_t index = 0; index < m_Channels.size(); ++index) {
        const Ref<Object>& object = m_Channels[index].m_Object;
        if (SelectedTrack(index) && object && object->IsActive())
            return true;
    }
    return false;
}

Puppet::Binding Puppet::Bind(Object& root, const ClipPtr& clip) {
    Binding binding{clip, {}};
    for (std::size_t index = 0; index < clip->Tracks().size(); ++index) {
        const Track& track = clip->Tracks()[index];
        if (const Ref<Object> object = Follow(root, track.Path())) {
            const std::size_t channel = ChannelFor(*object, track);
            // `ChannelFor` may just have added a channel, so the table grows to match, with the
            // new entries unused. If two tracks name the same channel, the later one wins.
            binding.m_Tracks.resize(m_Channels.size(), NO_TRACK);
            binding.m_Tracks[channel] = static_cast<int>(index);
        } else if (!track.IsOptional()) {
            Log::Fault("Clip \"{}\" finds no \"{}\" below \"{}\"", clip->Name(), track.Path(), root.Name());
        }
    }
    return binding;
}

// Object and property name together identify a channel, which is how clips come to share one. The
// rest is the placement at the moment the channel is made, and later clips do not measure it
// again.
std::size_t Puppet::ChannelFor(Object& object, const Track& track) {
    for (std::size_t index = 0; index < m_Channels.size(); ++index) {
        if (m_Channels[index].m_Object == &object && m_Channels[index].m_Name == track.PropertyName())
            return index;
    }
    Channel& channel = m_Channels.emplace_back();
    channel.m_Object = object;
    channel.m_Property = track.GetProperty();
    channel.m_Name = track.PropertyName();
    channel.m_Rest = PlacementOf(object, channel.m_Property);
    channel.m_Value = AsKept(channel.m_Property, RestValue(channel.m_Property));
    return m_Channels.size() - 1;
}

const Track* Puppet::SelectedTrack(std::size_t channel) const {
    const Binding& binding = m_Bindings.at(m_Selected);
    // A binding's table is shorter than `m_Channels` when clips bound later have added channels.
    if (channel >= binding.m_Tracks.size() || binding.m_Tracks[channel] == NO_TRACK)
        return nullptr;
    return &binding.m_Clip->Tracks()[static_cast<std::size_t>(binding.m_Tracks[channel])];
}

void Puppet::Write(Channel& channel, const Vec4& value) {
    // Kept even if the object is gone, so that the next `Select` has a value to blend from.
    channel.m_Value = value;
    Object* object = channel.m_Object.Get();
    if (!object)
        return;
    switch (channel.m_Property) {
    case Property::POSITION:
        return object->SetLocalPosition(value);
    case Property::ROTATION:
        return object->SetLocalRotation(Unpacked(value));
    case Property::SCALE:
        return object->SetLocalScale(value);
    case Property::MOVE:
        return object->SetLocalPosition(channel.m_Rest + value);
    case Property::TURN:
        // The turn stands on the right, so it is about the object's own axes as they lie at rest.
        return object->SetLocalRotation(Unpacked(channel.m_Rest) * Unpacked(value));
    case Property::STRETCH:
        return object->SetLocalScale(channel.m_Rest * value);
    case Property::ACTIVE:
        return object->SetActive(value.x != 0);
    case Property::COMPONENT:
        return WriteToComponent(channel);
    }
}

void Puppet::WriteToComponent(Channel& channel) {
    // The component that took the value last time is tried first, which spares the search on every
    // frame. If it refuses, the first component to accept the name takes its place.
    if (channel.m_Receiver && channel.m_Receiver->SetAnimated(channel.m_Name, channel.m_Value))
        return;
    for (const auto& component : channel.m_Object->Components()) {
        auto* receiver = dynamic_cast<Animatable*>(component.get());
        if (receiver && receiver->SetAnimated(channel.m_Name, channel.m_Value)) {
            channel.m_Receiver = receiver;
            return;
        }
    }
    Log::Fault("Nothing on \"{}\" has a \"{}\" to animate", channel.m_Object->Name(), channel.m_Name);
    // Letting go of the object reports it once instead of every frame.
    channel.m_Object = nullptr;
}

} // namespace engine
