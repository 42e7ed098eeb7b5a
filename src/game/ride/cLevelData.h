#pragma once

/// What the present stage has earned so far.
class cLevelData {
public:
    void StartNewLevel() { *this = {}; }
    void AddScore(float score) { m_fScore += score; }

    float m_fScore = 0.0f;
    int m_nLevelGrindrails = 0;
    int m_nLevelRamps = 0;
    int m_nLevelGatesHit = 0;
};
