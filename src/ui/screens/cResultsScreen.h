#pragma once

#include "engine/core/Component.h"

class cUiConfetti;

namespace engine {
class Text;
}

/// The page that ends a run. It counts the score up beside the old best, then celebrates a new one.
class cResultsScreen final : public engine::Component {
public:
    /// The clip that a character on offer idles with.
    static constexpr const char* m_RESULT_OFFER_IDLE_ANIM = "idle_purchase";

    // Set in the scene.
    engine::Ref<engine::Text> m_FinalScoreText;
    engine::Ref<engine::Text> m_BestScoreText;
    engine::Ref<cUiConfetti> m_ConfettiPFX;
    /// Shown with the confetti; may be left out.
    engine::Ref<engine::Object> m_NewBestMark;
    /// Seconds that the count takes.
    float m_ScoreTallyTime = 1.5f;

    /// Ends the count with the next update, so that a picture taken of the page shows the real score.
    void SkipTally() { m_ScoreTallyTimer = m_ScoreTallyTime; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void FinishTally();

    bool m_bTallying = false;
    float m_ScoreTallyTimer = 0.0f;
    int m_FinalScore = 0;
    int m_BestScore = 0;
};
