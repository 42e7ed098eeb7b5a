/*
 * OnEnable decides how the list opens: left alone for the tutorial, at the top, or with the
 * one-time run that OnUpdate then plays from the curve.
 */
#include "ui/screens/cBoardScrollView.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollView.h"
#include "game/flow/cGlobalData.h"

using namespace engine;

void cBoardScrollView::OnCreate() {
    m_ScrollRect = GetObject().Get<ScrollView>();
}

void cBoardScrollView::OnEnable() {
    m_bShowScrolling = false;
    // The tutorial holds the list where it needs it.
    if (Prefs::GetInt(cGlobalData::PREFS_KEY_BOARDSTORE_TUTORIAL_COMPLETE) == cGlobalData::BOARDSTORE_TUTORIAL_STARTED)
        return;

    m_bShowScrolling = !Prefs::Has(cGlobalData::PREFS_BOARD_STORE_SCROLL);
    m_ScrollRect->SetVerticalPosition(m_bShowScrolling ? 0 : 1);
    if (!m_bShowScrolling)
        return;
    m_fTimer = 0;
    // Saved as the run starts, not as it ends, so leaving the page halfway still counts as having
    // seen it.
    Prefs::SetInt(cGlobalData::PREFS_BOARD_STORE_SCROLL, 1);
    Prefs::Save();
}

void cBoardScrollView::OnUpdate() {
    if (!m_bShowScrolling)
        return;
    m_fTimer += Time::Delta();
    m_ScrollRect->SetVerticalPosition(m_FirstTimeScrolling.Evaluate(Progress(m_fTimer, m_fTime)));
    // Cleared after the position is set, so the frame that passes the end still places the list.
    m_bShowScrolling = m_fTimer < m_fTime;
}
