/*
 * Each late update turns the top edge of this rectangle, moved by an optional parent, into two
 * numbers on the boards' material.
 */
#include "ui/screens/cBoardStoreClip.h"

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void cBoardStoreClip::OnCreate() {
    m_RectTransform = GetObject().Get<RectTransform>();
    m_CanvasTransform = GetObject().GetInParents<Canvas>()->GetObject().Get<RectTransform>();
}

void cBoardStoreClip::OnLateUpdate() {
    static const auto clipHeight = PropertyId("_ClipHeight");
    static const auto clipSoftness = PropertyId("_ClipSoftness");
    const float canvasHeight = m_CanvasTransform->Size().y;
    const float shift = m_ParentTransform ? m_ParentTransform->AnchoredPosition().y / canvasHeight : 0;
    // Maps 0..1 of the canvas height to -1..1. On a canvas 1000 high, a parent raised by 100 and a
    // top anchor of 0.75 give 2 * (0.1 + 0.75 - 0.5) = 0.7.
    m_SnowboardMtl->SetFloat(clipHeight, 2 * (shift + m_RectTransform->AnchorMax().y - 0.5f));
    // Inverse to the width: 1000 high and 0.5 wide gives 4000, and a wider cut gives less.
    m_SnowboardMtl->SetFloat(clipSoftness, 2 * canvasHeight / m_ClipWidth);
}
