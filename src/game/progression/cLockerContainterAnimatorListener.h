#pragma once

#include "engine/core/Component.h"

class cLockerManager;

/// Passes the events of the locker container's clips on to the locker game.
class cLockerContainterAnimatorListener final : public engine::Component {
public:
    void OnLockerSelectEnd();
    void OnLockerShuffleEnd();
    void OnShuffleContent();

    /// Found in the scene when it is not set.
    engine::Ref<cLockerManager> m_LockerManager;

private:
    void OnCreate() override;
};
