#pragma once

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/effects/ParticleSettings.h"
#include "engine/render/model/Dice.h"

namespace engine {

/// Emits particles and moves them. They are in world space unless the settings say `local`, and vanish when the
/// object turns inactive. `Play`, `Stop` and `Clear` reach the systems on the objects below as well.
class ParticleSystem final : public Component, public Registry<ParticleSystem> {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age = 0;
        float life = 0;
        float size = 0;
        /// In degrees, and degrees a second.
        float angle = 0;
        float spin = 0;
        /// Flips a second.
        float flutter = 0;
        /// From 0 to 1: keeps it out of step with the others.
        float phase = 0;
    };

    /// Starts from time 0, beside the particles that still live. Before the object is active it waits for that.
    void Play();
    /// Emits no more and rewinds to time 0; the particles live out their lives.
    void Stop();
    void Clear();
    /// While off, this system plays on but emits nothing.
    void SetEmitting(bool emitting) { m_Emitting = emitting; }

    bool IsEmitting() const { return m_Emitting; }
    bool IsPlaying() const { return m_Playing; }
    const std::vector<Particle>& Particles() const { return m_Particles; }

    ParticleSettings m_Settings;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void Rewind(bool playing);
    void Advance(float step, Vec3 from, Vec3 to);
    int CountDue(float step, float distance);
    void Emit(Vec3 origin, Vec3 emitterVelocity);
    void Move(float step);
    void WrapAround(Vec3 origin);
    /// From the axes of the settings to those that the particles live in.
    Quat Orientation() const;

    std::vector<Particle> m_Particles;
    Dice m_Dice;
    Vec3 m_LastOrigin{0};
    float m_Time = 0;
    /// The fraction of a particle that the last frames left over.
    float m_Owed = 0;
    bool m_Playing = false;
    bool m_Emitting = true;
    bool m_JustStarted = false;
    bool m_BurstDue = false;
};

} // namespace engine
