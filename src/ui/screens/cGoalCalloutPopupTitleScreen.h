#pragma once

#include "ui/IAwake.h"
#include "ui/screens/GoalPopup.h"

/// Announces on the title that a board has been earned. The first time, it starts the board store's tutorial.
class cGoalCalloutPopupTitleScreen final : public GoalPopup, public IAwake {
public:
    /// A later board replaces one that has not been announced yet.
    void SetReady(sTierAndBoard tierAndBoard);
    bool IsReady() const { return m_bReady; }
    void Setup();
    void OnAwake() override;

    /// Dims the title during the tutorial.
    engine::Ref<engine::Object> m_Overlay;
    bool m_bReady = false;
};
