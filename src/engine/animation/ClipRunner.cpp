/*
 * Moves one clip through time and poses the objects through `m_Puppet`. `Begin` picks the objects
 * and shows the first pose; `Advance` then moves the time, poses, and raises events last, so that
 * handlers find the new pose in place. Handlers may call back into `Begin` or `Halt`, both of
 * which change `m_Run`, and `Advance` compares that number before it does anything more.
 */
#include "engine/animation/ClipRunner.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// How many of the clip's events lie at or before `time`.
std::size_t CuesUpTo(const Clip& clip, float time) {
    const auto& cues = clip.Cues();
    return static_cast<std::size_t>(std::ranges::upper_bound(cues, time, {}, &Clip::Cue::m_Time) - cues.begin());
}

} // namespace

Event<>& ClipRunner::OnEvent(std::string_view name) {
    // Creates the event on first use. References into a map stay good while others are added.
    return m_Events[std::string(name)];
}

void ClipRunner::Begin(const ClipPtr& clip, float time) {
    ++m_Run;
    m_Clip = clip;
    m_Time = time;
    // Starting at 0 leaves events at 0 still to come, and the first `Advance` raises them. A later
    // start counts those up to that time as passed.
    m_NextCue = time > 0 ? CuesUpTo(*clip, time) : 0;
    m_FadeLeft = m_bSeen ? std::min(clip->FadeTime(), clip->Length()) : 0;
    m_Puppet.Select(GetObject(), clip);
    m_Puppet.Pose(m_Time, FadeWeight());
}

void ClipRunner::Halt() {
    ++m_Run;
    m_Clip = nullptr;
}

void ClipRunner::Advance() {
    if (!m_Clip)
        return;
    // Held here, because a handler may start another clip and so drop the last other reference to
    // this one.
    const ClipPtr clip = m_Clip;
    const unsigned run = m_Run;
    const float step = (m_bUnscaledTime ? Time::UnscaledDelta() : Time::Delta()) * m_fSpeed;
    const float length = clip->Length();
    const bool reachedEnd = m_Time + step >= length;
    const bool wrapped = reachedEnd && clip->Loops() && length > 0;

    // With a length of 2, a time of 1.9 and a step of 0.3, a loop goes on at 0.2 while any other
    // clip stays at 2.
    m_Time = wrapped ? std::fmod(m_Time + step, length) : std::min(m_Time + step, length);
    m_FadeLeft = reachedEnd ? 0 : std::max(0.0f, m_FadeLeft - step);
    m_bSeen = m_bSeen || step > 0;
    // Stored before any handler runs, so that it cannot overwrite the position set by a `Begin`
    // inside one.
    const std::size_t firstCue = std::exchange(m_NextCue, CuesUpTo(*clip, m_Time));
    m_Puppet.Pose(m_Time, FadeWeight());

    // A wrap raises the events left before the end, then those from 0 to the new time. A step
    // spanning several lengths still does this just once.
    if (wrapped && !RaiseEvents(*clip, firstCue, length, run))
        return;
    // Halting after a handler took over would stop the clip that it had just started.
    if (RaiseEvents(*clip, wrapped ? 0 : firstCue, m_Time, run) && reachedEnd && !clip->Loops())
        Halt();
}

void ClipRunner::OnDestroy() {
    Halt();
    m_Puppet.Relax();
}

bool ClipRunner::RaiseEvents(const Clip& clip, std::size_t first, float until, unsigned run) {
    for (std::size_t cue = first; cue < CuesUpTo(clip, until) && m_Run == run; ++cue) {
        // Looked up with `find`, so events nobody asked for add no entries.
        if (const auto event = m_Events.find(clip.Cues()[cue].m_Event); event != m_Events.end())
            event->second.Raise();
    }
    return m_Run == run;
}

float ClipRunner::FadeWeight() const {
    // With a fade of 0.4 and 0.1 left, the weight is 0.75 before easing. Time left implies a fade
    // time above 0, so the division holds.
    return m_FadeLeft > 0 ? Eased(Ease::SMOOTH, 1 - m_FadeLeft / m_Clip->FadeTime()) : 1;
}

} // namespace engine
