/*
 * Fits a rectangle to the screen insets that the UI manager holds. OnCreate records the original
 * size and borders; OnLateUpdate compares the insets, size and position with those last seen and
 * calls Resize, Reposition or both. Resize works from the original borders, while Reposition takes
 * back its previous shift before applying the new one, so repeated changes do not pile up.
 */
#include "ui/cSafeRegionHelper.h"

#include "engine/ui/RectTransform.h"
#include "game/flow/cMasterManager.h"
#include "ui/cUIManager.h"

using namespace engine;

namespace {

/// An anchored position is worked out from the local one, and so wavers a little when the window is resized.
constexpr float WAVER = 0.01f;

} // namespace

void cSafeRegionHelper::OnCreate() {
    m_FrameRect = GetObject().Get<RectTransform>();
    // Without a rectangle m_UIManager stays unset too, and OnLateUpdate returns before it needs
    // either.
    if (!m_FrameRect)
        return;
    m_UIManager = Hub()->m_UIManager;
    m_SizeDelta = m_FrameRect->SizeDelta();
    m_AnchorPos = m_FrameRect->AnchoredPosition();
    const Vec2 half = m_SizeDelta / 2.0f;
    m_OrigBorders = {half.y - m_AnchorPos.y, half.y + m_AnchorPos.y, half.x - m_AnchorPos.x, half.x + m_AnchorPos.x};
    m_Borders = m_OrigBorders - Insets();
}

void cSafeRegionHelper::OnLateUpdate() {
    if (!m_FrameRect)
        return;
    const sEdges insets = Insets();
    // Kept in a local because both steps below depend on it. m_CurrSafe starts at zero, so insets
    // that are not zero count as a change in the first late update.
    const bool insetsChanged = insets != m_CurrSafe;
    // Resize has to run first, since Shift reads the m_Borders it computes. A size set from
    // elsewhere is replaced on the axes that are followed.
    if ((FollowsTopAndBottom() || FollowsLeftAndRight()) && (insetsChanged || m_FrameRect->SizeDelta() != m_SizeDelta))
        Resize(insets);
    if (insetsChanged || glm::distance(m_FrameRect->AnchoredPosition(), m_AnchorPos) > WAVER)
        Reposition(insets);
}

cSafeRegionHelper::sEdges cSafeRegionHelper::Insets() const {
    const cUIManager& ui = *m_UIManager;
    return {ui.m_UIBorderTop, ui.m_UIBorderBottom, ui.m_UIBorderLeft, ui.m_UIBorderRight};
}

bool cSafeRegionHelper::FollowsTopAndBottom() const {
    return m_HelperType == eHelperType::ALL || m_HelperType == eHelperType::TOP_AND_BOTTOM;
}

bool cSafeRegionHelper::FollowsLeftAndRight() const {
    return m_HelperType == eHelperType::ALL || m_HelperType == eHelperType::LEFT_AND_RIGHT;
}

void cSafeRegionHelper::Resize(const sEdges& insets) {
    m_Borders = m_OrigBorders - insets;
    const Vec2 size = m_FrameRect->SizeDelta();
    // A height of 200 centred on its anchor has borders of 100 and 100; insets of 40 and 20 leave
    // 60 + 80 = 140. An axis that is not followed keeps its present size.
    m_SizeDelta = {FollowsLeftAndRight() ? m_Borders.left + m_Borders.right : size.x,
                   FollowsTopAndBottom() ? m_Borders.top + m_Borders.bottom : size.y};
    m_FrameRect->SetSizeDelta(m_SizeDelta);
}

void cSafeRegionHelper::Reposition(const sEdges& insets) {
    m_CurrSafe = insets;
    const Vec2 position = m_FrameRect->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis)
        if (std::abs(position[axis] - m_AnchorPos[axis]) > WAVER)
            m_AppliedPosDelta[axis] = 0;
    const Vec2 shift = Shift(insets);
    // For TOP at y 100, an inset of 40 gives 60; when the inset grows to 60, the result is 60 + 40
    // - 60 = 40, which is 100 less the new inset alone.
    m_FrameRect->SetAnchoredPosition(position + m_AppliedPosDelta - shift);
    // Read back, so that the next comparison is with what the rectangle itself reports.
    m_AnchorPos = m_FrameRect->AnchoredPosition();
    m_AppliedPosDelta = shift;
}

Vec2 cSafeRegionHelper::Shift(const sEdges& insets) const {
    switch (m_HelperType) {
    case eHelperType::TOP:
        return {0, insets.top};
    case eHelperType::BOTTOM:
        return {0, -insets.bottom};
    case eHelperType::LEFT:
        return {insets.left, 0};
    case eHelperType::RIGHT:
        return {-insets.right, 0};
    default:
        return {FollowsLeftAndRight() ? (m_Borders.right - m_Borders.left) / 2 : 0,
                FollowsTopAndBottom() ? (m_Borders.bottom - m_Borders.top) / 2 : 0};
    }
}
