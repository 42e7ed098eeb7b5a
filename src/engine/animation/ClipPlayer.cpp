/*
 * Keeps a set of clips with unique names, a default and a queue, and passes one clip at a time to
 * the base class to run. Calls that act on a name look it up through `Require` before they touch
 * anything, so an unknown name leaves the player as it was. `OnAnimate` moves the clip on and
 * starts the next in the queue once it has ended.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/Clips.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <algorithm>

namespace engine {

void ClipPlayer::AddClip(const ClipPtr& clip) {
    // Replacing the default along with its namesake keeps it from pointing at a clip that has left
    // the list. The default is null only while there are no clips at all.
    if (!m_Default || m_Default->Name() == clip->Name())
        m_Default = clip;
    const auto namesake = std::ranges::find(m_Clips, clip->Name(), &Clip::Name);
    if (namesake == m_Clips.end())
        m_Clips.push_back(clip);
    else
        *namesake = clip;
}

void ClipPlayer::AddClips(std::string_view file) {
    for (const ClipPtr& clip : Clips::All(file))
        AddClip(clip);
}

ClipPtr ClipPlayer::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(m_Clips, name, &Clip::Name);
    return found == m_Clips.end() ? nullptr : *found;
}

void ClipPlayer::SetDefaultClip(std::string_view name) {
    if (const ClipPtr clip = Require(name))
        m_Default = clip;
}

void ClipPlayer::SetDefaultClip(const ClipPtr& clip) {
    AddClip(clip);
    m_Default = clip;
}

void ClipPlayer::Play(std::string_view name) {
    const ClipPtr clip = Require(name);
    if (!clip)
        return;
    m_Queue.clear();
    // Clips are compared by pointer, so a loop that `AddClip` has replaced under the same name
    // does start afresh.
    if (clip != RunningClip() || !clip->Loops())
        Begin(clip);
}

void ClipPlayer::Play() {
    Play(DefaultName());
}

void ClipPlayer::PlayQueued(std::string_view name) {
    // A looping clip never ends by itself, so whatever is queued behind one waits until something
    // else stops it.
    if (!IsPlaying())
        Play(name);
    else if (const ClipPtr clip = Require(name))
        m_Queue.push_back(clip);
}

void ClipPlayer::Stop() {
    m_Queue.clear();
    Halt();
}

void ClipPlayer::Rewind() {
    if (const ClipPtr clip = RunningClip()) {
        // The jump back is shown at full weight, not blended from the pose before it. The queue is
        // kept.
        SkipNextFade();
        Begin(clip);
    }
}

void ClipPlayer::SetNormalisedTime(std::string_view name, float share) {
    if (const ClipPtr clip = Require(name)) {
        m_Queue.clear();
        SkipNextFade();
        // A share of 0.25 of a 2-second clip starts at 0.5 seconds.
        Begin(clip, share * clip->Length());
    }
}

void ClipPlayer::Sample(std::string_view name, float time) {
    if (const ClipPtr clip = Require(name)) {
        SkipNextFade();
        // `Begin` poses the objects at once, and stopping before any `Advance` is what keeps
        // events from being raised.
        Begin(clip, time);
        Stop();
    }
}

void ClipPlayer::Sample(float time) {
    Sample(DefaultName(), time);
}

float ClipPlayer::Length(std::string_view name) const {
    const ClipPtr clip = Require(name);
    return clip ? clip->Length() : 0;
}

void ClipPlayer::OnEnable() {
    // Something may be running already: a clip started while the object was inactive, or one
    // paused by disabling the player.
    if (m_bPlayOnEnable && !IsPlaying())
        Play();
}

void ClipPlayer::OnAnimate() {
    // Returning before `Advance` stops the clip's time as well, so it goes on later from where it
    // was and its events wait with it.
    if (!IsPlaying() || (m_Culling == Culling::RENDERER_BASED && !IsShown()))
        return;
    Advance();
    // If a handler called `Stop`, the queue is empty too, so that does not set off the next clip.
    // The next one begins at 0; time by which the last overran is dropped.
    if (!IsPlaying() && !m_Queue.empty()) {
        const ClipPtr next = m_Queue.front();
        m_Queue.erase(m_Queue.begin());
        Begin(next);
    }
}

void ClipPlayer::OnDisable() {
    SkipNextFade();
    // Still enabled means that the object turned inactive. When only the player is disabled, clip
    // and queue are kept for its return.
    if (IsEnabled())
        Stop();
}

ClipPtr ClipPlayer::Require(std::string_view name) const {
    ClipPtr clip = FindClip(name);
    if (!clip)
        Log::Fault("\"{}\" has no clip \"{}\"", GetObject().Name(), name);
    return clip;
}

std::string_view ClipPlayer::DefaultName() const {
    // The view lasts only as long as the default clip does.
    return m_Default ? std::string_view(m_Default->Name()) : std::string_view();
}

} // namespace engine
