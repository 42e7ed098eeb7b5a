#pragma once

#include "engine/core/Template.h"

#include <vector>

namespace engine {
class ParticleSystem;
class Trail;
} // namespace engine

/// Ready copies of one effect, handed out in turn. A copy is in use while it is attached to something; one that waits
/// under the default parent, or was dropped into the world, is free.
class cEffectPooling {
public:
    void Init(int count, engine::Object& defaultParent, const engine::Template& effectTemplate,
              bool disableParticlesOnDrop);

    /// Restarts the next free copy at a local position under the parent. Empty when none is free.
    engine::Ref<engine::Object> StartNewEffect(engine::Ref<engine::Object> newParent, engine::Vec3 position);
    /// Plays a copy that is left where it is in the world.
    void DropNewEffect(engine::Vec3 position) { StartNewEffect(nullptr, position); }
    /// Leaves a copy behind in the world, to fade. Harmless on an empty reference, which a change of theme leaves.
    void DropEffect(engine::Ref<engine::Object> effect);

    /// Takes every copy back and wipes it.
    void CleanupEffects();
    void DestroyThis();

private:
    struct sInstance {
        engine::Ref<engine::Object> m_Transform;
        std::vector<engine::Ref<engine::ParticleSystem>> m_ParticleSystems;
        engine::Ref<engine::Trail> m_TrailSystem;

        void Place(engine::Ref<engine::Object> parent, engine::Vec3 position) const;
        /// Wipes what it has drawn, and lets it go on drawing or not.
        void Wipe(bool emitting) const;
    };

    const sInstance* NextFree();

    engine::Template m_Template;
    std::vector<sInstance> m_EffectsList;
    engine::Ref<engine::Object> m_DefaultParent;
    std::size_t m_CurrentEffectIndex = 0; ///< The copy handed out last.
    bool m_bDisableParticlesOnDrop = false;
};
