#pragma once

#include "engine/core/Component.h"

#include <array>

class Widget;

namespace engine {
class AudioSource;
class RectTransform;
class Slider;
class Text;
} // namespace engine

/// The picture and sound of the house advert: three of the game's riders take turns to ride in, pull a trick and leave,
/// under a countdown. Everything is placed from the advert's own clock, and each showing has the next three of the
/// roster.
class HouseAdvertView final : public engine::Component {
public:
    static void Build();

private:
    static constexpr int CAST_SIZE = 3;

    struct sActor {
        engine::Ref<engine::Object> holder;
        std::string name;
        bool hasJumped = false;
    };

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void BuildSlope(const Widget& screen);
    void BuildCountdown(const Widget& area);
    void PlayJingle() const;
    sActor Cast(std::size_t rosterIndex) const;
    void MoveScenery(float time) const;
    /// `progress` runs from 0 to 1 over the actor's turn.
    void MoveActor(sActor& actor, float progress) const;

    engine::Ref<engine::Object> m_Stage;
    engine::Ref<engine::RectTransform> m_Shadow;
    std::vector<engine::Ref<engine::RectTransform>> m_Pines;
    engine::Ref<engine::Text> m_Name;
    engine::Ref<engine::Text> m_Countdown;
    engine::Ref<engine::Slider> m_Progress;
    engine::Ref<engine::AudioSource> m_Jingle;
    std::array<sActor, CAST_SIZE> m_Actors;
    std::size_t m_nShowings = 0;
};
