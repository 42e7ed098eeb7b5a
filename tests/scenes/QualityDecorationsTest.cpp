#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cGlobalData.h"
#include "support/GameTest.h"

#include <functional>

using namespace engine;
using eQuality = cMasterManager::eQuality;

namespace {

int ShownClouds(const Object& object) {
    if (object.Name() == "cloud" || object.Name() == "drift")
        return object.IsActive() ? 1 : 0;
    int shown = 0;
    for (const Object* child : object.Children())
        shown += ShownClouds(*child);
    return shown;
}

/// By the level's number, which the test's name shows.
class QualityDecorationsTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    /// How far a material's glint moves over a few frames.
    float GlintMoves(const std::function<MaterialPtr()>& material) {
        const float before = material()->GetFloat("_MaterialTime");
        RunFrames(5);
        return material()->GetFloat("_MaterialTime") - before;
    }
};

INSTANTIATE_TEST_SUITE_P(Level, QualityDecorationsTest,
                         testing::Values(static_cast<int>(eQuality::LOW), static_cast<int>(eQuality::MEDIUM),
                                         static_cast<int>(eQuality::HIGH)));

// The scene is built at the level saved by the last launch; the lowest sheds its dearest decorations.
TEST_P(QualityDecorationsTest, TheLowestLevelShedsTheCloudsTheStaticAndTheGiftsGlint) {
    const bool low = GetParam() == static_cast<int>(eQuality::LOW);
    Prefs::SetInt(cGlobalData::PREF_KEY_QUALITY_LEVEL, GetParam());
    LaunchSeasoned();

    const Ref<Object> gift = Object::Find("FreeGift");
    ASSERT_TRUE(gift);
    const auto wrap = [box = gift->FindChild("box")] { return box->Get<MeshRenderer>()->SharedMaterial(); };
    EXPECT_EQ(GlintMoves(wrap) != 0, !low);
    EXPECT_EQ(Material::Load("props/lockers/static")->m_Shader, low ? "lit" : "tv_static");

    // Clouds come from the course's pools, which switch on whatever they hand out.
    StartRide();
    const cMountainManager& course = *Hub()->m_MountainManager;
    ASSERT_FALSE(course.m_ActiveClouds.empty());
    EXPECT_EQ(ShownClouds(course.GetObject()) == 0, low);

    // Every gem on the course glints with the one material, at every level.
    Object& gem = Resources::Load(cMountainManager::ResourcePath(ePickupTileType::GEM)).Instantiate();
    const auto stone = [&gem] { return gem.FindChild("stone")->Get<MeshRenderer>()->SharedMaterial(); };
    EXPECT_EQ(stone(), Material::Load("props/course/gem"));
    EXPECT_NE(GlintMoves(stone), 0);
}

} // namespace
