/*
 * Launches the game and plays the effects its effects manager refers to, theme by theme, to catch
 * a missing sky or a particle system that never emits. Each effect is instantiated from its
 * template and handed to ExpectParticles, which moves it along for 30 frames and records which of
 * its systems showed particles. Impact effects belong to no theme and are tried once at the end.
 */
#include "engine/core/EnumName.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "game/course/cEffectsHolder.h"
#include "game/course/cEffectsManager.h"
#include "game/course/cEnvironmentEffectsHolder.h"
#include "game/flow/cMasterManager.h"
#include "support/GameTest.h"

#include <set>

using namespace engine;

namespace {

class EffectsSceneTest : public GameTest {
protected:
    /// Plays an effect on the move, as a rider would carry it.
    void ExpectParticles(Object& effect) {
        const auto systems = effect.GetAllInChildren<ParticleSystem>();
        // Needed besides the count at the end, where an effect without any systems would pass as 0
        // out of 0.
        EXPECT_FALSE(systems.empty()) << effect.Name();
        // Particles may live for only a few frames, and systems may emit at different times, so
        // each system is noted once whenever it has any.
        std::set<const ParticleSystem*> emitted;
        for (const Ref<ParticleSystem>& system : systems)
            system->Play();
        for (int frame = 0; frame < 30; ++frame) {
            // Thirty steps of 0.1 carry the effect 3 units forward, which gives systems that emit
            // by distance travelled something to emit for.
            effect.SetPosition(effect.Position() + FORWARD * 0.1f);
            RunFrames();
            for (const Ref<ParticleSystem>& system : systems)
                if (!system->Particles().empty())
                    emitted.insert(system.Get());
        }
        EXPECT_EQ(emitted.size(), systems.size()) << effect.Name();
    }
};

TEST_F(EffectsSceneTest, EveryThemeHasItsSkyAndAllItsEffectsEmit) {
    Launch();
    const cEffectsManager& manager = *Hub()->m_EffectsManager;
    // Stops the test if a theme is missing or surplus, as the loop below only visits the records
    // that exist.
    ASSERT_EQ(manager.m_ThemeEffects.size(), std::size(ALL_THEMES));
    for (const cEffectsManager::ThemeEffects& record : manager.m_ThemeEffects) {
        const std::string theme = LowerEnumName(record.theme);
        SCOPED_TRACE(theme);
        // Getting the default material counts as having no sky for the theme.
        EXPECT_NE(Material::Load("SkyboxMaterials/Background_Sky_" + theme), Material::Default());

        const cEffectsHolder& rider = *record.characterEffects;
        std::vector<Template> effects{rider.m_Effect_Trail,         rider.m_Effect_Wake,      rider.m_Effect_Grind,
                                      rider.m_Effect_Landing,       rider.m_Effect_Contrails, rider.m_Effect_Speedlines,
                                      record.jumpEnvironmentEffects};
        // These three are found by path rather than through the manager's records, so every theme
        // needs a model under each of these names.
        for (const char* entry : {"crumble", "gate_burst", "confetti"})
            effects.push_back(ModelTemplate(fmt::format("effects/{}/{}", theme, entry)));
        for (const Template& effect : effects)
            ExpectParticles(effect.Instantiate());

        const auto weather = record.environmentEffects.Instantiate().Get<cEnvironmentEffectsHolder>();
        // The holder's variants are tried in turn, each switched on before it plays. Earlier ones
        // stay on, but only systems beneath the current variant are counted.
        for (const auto& variant :
             {weather->m_EnvironmentFX_1, weather->m_EnvironmentFX_2, weather->m_EnvironmentFX_3}) {
            variant->SetActive(true);
            ExpectParticles(*variant);
        }
    }
    for (const cEffectsManager::ImpactEffects& impact : manager.m_ImpactEffects)
        ExpectParticles(impact.effectTemplate.Instantiate());
}

} // namespace
