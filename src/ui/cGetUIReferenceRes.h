#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

/// Publishes the reference resolution of the canvas beside it.
class cGetUIReferenceRes final : public engine::Component {
public:
    /// Not before one of these components has started.
    static void GetReferenceResolution(engine::Vec2& refScale) { refScale = m_CanvasScaler->ReferenceResolution(); }

private:
    void OnStart() override { m_CanvasScaler = GetObject().Get<engine::Canvas>(); }

    static inline engine::Ref<engine::Canvas> m_CanvasScaler;
};
