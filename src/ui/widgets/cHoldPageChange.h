#pragma once

#include "engine/core/Routine.h"
#include "ui/cPage.h"

/// Keeps its page on the screen for a moment when the game has already moved on to the next one, so that what led
/// there can be enjoyed. It acts when it becomes active, and the next page then starts from its beginning.
class cHoldPageChange final : public engine::Component {
public:
    cPage::ePage m_NextPage = cPage::ePage::NOT_SET;
    /// Unscaled.
    float m_fSeconds = 1;

private:
    void OnEnable() override;
    engine::Routine Hold();
};
