#pragma once

#include "engine/animation/Puppet.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// What `ClipPlayer` and `Animator` have in common: one clip at a time runs on the objects at and below this one.
/// Disabling the component pauses it. Taking it off its object puts back what its clips moved, turned or stretched.
class ClipRunner : public Component {
public:
    /// Raised when a clip passes an event of that name. A handler may start another clip, or destroy the object.
    Event<>& OnEvent(std::string_view name);

    /// Keeps running while the game is frozen.
    bool m_bUnscaledTime = false;
    float m_fSpeed = 1;

protected:
    /// Starts a clip at `time` and shows that pose at once.
    void Begin(const ClipPtr& clip, float time = 0);
    /// Leaves the objects as they are.
    void Halt();
    /// Moves on by this frame's time, and raises the events passed.
    void Advance();
    /// Null once a clip that does not loop has ended.
    const ClipPtr& RunningClip() const { return m_Clip; }
    /// Has the next clip cut in rather than fade, because nobody has seen the present pose.
    void SkipNextFade() { m_bSeen = false; }
    bool IsShown() const { return m_Puppet.IsShown(); }

    void OnDestroy() override;

private:
    /// False when a handler ended this run of the clip.
    bool RaiseEvents(const Clip& clip, std::size_t first, float until, unsigned run);
    float FadeWeight() const;

    Puppet m_Puppet;
    std::map<std::string, Event<>, std::less<>> m_Events;
    ClipPtr m_Clip;
    float m_Time = 0;
    float m_FadeLeft = 0;
    std::size_t m_NextCue = 0;
    /// Counts starts and stops, which is how `Advance` notices that a handler took over.
    unsigned m_Run = 0;
    bool m_bSeen = false;
};

} // namespace engine
