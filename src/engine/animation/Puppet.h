#pragma once

#include "engine/animation/Clip.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {

class Animatable;
class Object;

/// The objects that one player's clips move. It finds each clip's objects once, remembers where they rest and how
/// they were last posed, and so can blend from one clip into the next.
class Puppet {
public:
    /// Makes `clip` the one that `Pose` samples, and the present pose the one that it blends from.
    void Select(Object& root, const ClipPtr& clip);

    /// Poses the objects as the selected clip has them at `time`. Below a `weight` of 1, the pose that the clip was
    /// selected in still shows through.
    void Pose(float time, float weight);

    /// Takes back every move, turn and stretch.
    void Relax();

    /// Whether any object of the selected clip is active.
    bool IsShown() const;

private:
    static constexpr int NO_TRACK = -1;

    /// One property of one object. Rotations are kept as quaternions, so that a blend takes the short way round.
    struct Channel {
        Ref<Object> m_Object;
        Property m_Property = Property::COMPONENT;
        std::string m_Name;
        Ref<Animatable> m_Receiver;
        Vec4 m_Rest{0};
        Vec4 m_From{0};
        Vec4 m_Value{0};
        /// `m_Value` holds something: a clip has set it, or, for a relative property, it is away from rest.
        bool m_bPosed = false;
        bool m_bBlends = false;
    };

    struct Binding {
        ClipPtr m_Clip;
        /// By channel. The channels found after this clip was bound are none of its own.
        std::vector<int> m_Tracks;
    };

    Binding Bind(Object& root, const ClipPtr& clip);
    std::size_t ChannelFor(Object& object, const Track& track);
    const Track* SelectedTrack(std::size_t channel) const;
    static void Write(Channel& channel, const Vec4& value);
    static void WriteToComponent(Channel& channel);

    std::vector<Channel> m_Channels;
    std::vector<Binding> m_Bindings;
    std::size_t m_Selected = 0;
};

} // namespace engine
