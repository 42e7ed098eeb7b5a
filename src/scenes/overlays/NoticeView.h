#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Text;
}

/// Shows the device's latest notice for a few seconds of unscaled time, counted while no device sheet is up. Its
/// object is active only meanwhile, and has a `CanvasGroup` to fade with.
class NoticeView final : public engine::Component {
public:
    engine::Ref<engine::Text> m_Text;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Show(const std::string& term);

    float m_fSecondsLeft = 0;
};
