#pragma once

#include "engine/core/Component.h"

class cFreeGiftScreen;

/// Beside the gift box's animator: tells the page when the clip has opened the box.
class cGiftAnimationTrigger final : public engine::Component {
public:
    void AnimationComplete();

    engine::Ref<cFreeGiftScreen> m_FreeGiftScreen;

private:
    void OnCreate() override;
};
