#pragma once

#include "engine/core/Component.h"

class cPage;

namespace engine {
class Button;
class CanvasGroup;
class Panel;
class RectTransform;
} // namespace engine

/// Makes a button's face sink onto its lip under the finger, and drains its colours while it is locked. The lock
/// that every button wears while its page appears does not show.
class cButtonLook final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::CanvasGroup> m_Group;
    engine::Ref<engine::RectTransform> m_Face;
    /// The face's plate, if it has one.
    engine::Ref<engine::Panel> m_Plate;
    float m_fLip = 0;

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    void Show() const;

    engine::Ref<cPage> m_Page;
    /// From 0, up, to 1, pressed in.
    float m_fDepth = 0;
};
