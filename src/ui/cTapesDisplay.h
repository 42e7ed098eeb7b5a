#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {
class ClipPlayer;
class ParticleSystem;
} // namespace engine

/// A row of tape icons, and the game's one way to count, give and take tapes.
class cTapesDisplay final : public engine::Component {
public:
    static constexpr int MAX_TAPES = 3;

    /// With `showEffect`, every slot that was filled or emptied plays its effect.
    void Refresh(bool showEffect);
    void ShowEffect(int key);
    int IconActiveCount() const;
    int IconInactiveCount() const { return static_cast<int>(m_Icons.size()) - IconActiveCount(); }
    void SetNoEffect(bool noEffect) { m_NoEffect = noEffect; }

    static int GetTapesCollected();
    /// Gives as many of them as there is room for.
    static void IncreaseTapesCollected(const std::string& reason, int nAmount = 1, bool bSilent = false);
    /// Takes one tape for a locker, if there is one, whatever the arguments say.
    static void DecreaseTapesCollected(const std::string& reason, int nAmount = 1, bool bSilent = false);
    static void ResetTapesCollected(const std::string& reason, bool bSilent = false);
    static void SetTapesCollected(const std::string& reason, int nNewAmount, bool bSilent = false);

    // Set in the scene: an icon and an effect for each slot, from left to right.
    std::vector<engine::Ref<engine::Object>> m_Icons;
    std::vector<engine::Ref<engine::ParticleSystem>> m_Effects;
    engine::Ref<engine::ClipPlayer> m_Animation;

private:
    void OnEnable() override;

    int m_CurrentAmount = 0;
    bool m_NoEffect = false;
};
