#pragma once

#include "engine/core/Component.h"

namespace engine {

/// The ear: spatial sources are heard from the object of the listener created last, whether it is active or not.
class AudioListener final : public Component {
public:
    static Ref<Object> Ear();

    /// Holds every source where it is.
    static void SetPaused(bool paused);
    static bool IsPaused();
    /// 0 to 1, over everything.
    static void SetVolume(float volume);
    static float Volume();

private:
    void OnCreate() override;
};

} // namespace engine
