#include "engine/animation/ClipPlayer.h"
#include "engine/core/EnumName.h"
#include "engine/core/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderCollection.h"
#include "game/course/cMountainManager.h"
#include "game/course/cSkier.h"
#include "game/course/cSledger.h"
#include "game/progression/cCharacterManager.h"
#include "game/progression/cSnowboardUnlockManager.h"
#include "scenes/CourseModels.h"
#include "scenes/RiderModels.h"
#include "support/GameTest.h"

#include <set>

using namespace engine;

namespace {

template <typename Mover>
void PlayMoverClips(Object& model) {
    if (!model.Get<Mover>())
        return;
    for (const char* clip : {Mover::ANIMATION_IDLE, Mover::ANIMATION_FIDGET, Mover::ANIMATION_HIT_LEFT,
                             Mover::ANIMATION_HIT_RIGHT, Mover::ANIMATION_TURN_LEFT, Mover::ANIMATION_TURN_RIGHT})
        model.GetInChildren<ClipPlayer>()->Play(clip);
}

void PlayEveryClip(Object& model) {
    PlayMoverClips<cSkier>(model);
    PlayMoverClips<cSledger>(model);
    for (const Ref<ClipPlayer>& player : model.GetAllInChildren<ClipPlayer>())
        for (const ClipPtr& clip : player->AllClips())
            player->Sample(clip->Name(), clip->Length());
}

using WorldsTest = GameTest;

// A missing model, material, clip, bone, sound or term is a fault, which fails the test.
TEST_F(WorldsTest, EveryResourceOfEveryThemeLoadsWithItsClipsAndTerms) {
    LaunchSeasoned();
    ASSERT_FALSE(Resources::Paths().empty());
    for (const std::string& path : Resources::Paths()) {
        SCOPED_TRACE(path);
        Object& model = Resources::Load(path).Instantiate();
        PlayEveryClip(model);
        model.Destroy();
    }

    // A change of theme also builds its sky, effects, helicopter, super jump and title. What the loading builds ahead
    // is there in every world.
    cMountainManager& course = *Hub()->m_MountainManager;
    for (const eEnvironmentThemes theme : ALL_THEMES) {
        SCOPED_TRACE(EnumName(theme));
        PrepareWorldModels(theme);
        course.m_DebugThemeOverride = theme;
        course.UpdateTheme();
        RunFrames(2);
        EXPECT_EQ(course.m_LoadedTheme, theme);
    }

    for (int rider = 0; rider < std::ssize(RiderModels::Roster()); ++rider)
        EXPECT_NE(Hub()->m_CharacterManager->GetCharacterName(rider), "") << rider;
    using Boards = cSnowboardUnlockManager;
    for (int board = 0; board < 15; ++board) {
        EXPECT_NE(Boards::GetTierName(board / 3), "");
        EXPECT_NE(Boards::GetBoardUnlockCriteria(Boards::eTier(board / 3), Boards::eBoard(board % 3)), "") << board;
    }
}

// The loading screen compiles every shader that the game draws, in the forms that it draws it, so that no first
// frame stalls; a shader drawn on ground also needs its shadowed form.
TEST_F(WorldsTest, EveryShaderThatTheGameDrawsIsCompiledWhileItLoadsForTheSurfacesThatItIsDrawnOn) {
    LaunchSeasoned();
    for (const std::string& path : Resources::Paths())
        Resources::Load(path).Instantiate();
    const std::optional<ShaderCollection> list = ShaderCollection::Load("ShaderVariants");
    ASSERT_TRUE(list);
    list->WarmUp();
    const std::vector<ShaderCollection::Shader> listed = ShaderCollection::TakeRequests();

    // A slot beyond a renderer's materials takes the last.
    std::set<std::pair<std::string, bool>> drawn;
    for (const Ref<MeshRenderer>& renderer : Object::FindAll<MeshRenderer>(Inactive::INCLUDE)) {
        const std::vector<MaterialPtr>& materials = renderer->SharedMaterials();
        for (const MeshRenderer::Piece& piece : renderer->m_Pieces)
            for (const Mesh::Section& section : piece.mesh->sections)
                drawn.emplace(materials[std::min<size_t>(section.slot, materials.size() - 1)]->m_Shader,
                              section.surface == Surface::GROUND && renderer->m_ReceivesShadows);
    }
    EXPECT_GT(drawn.size(), 3);
    for (const auto& [shader, onGround] : drawn) {
        const auto found = std::ranges::find(listed, shader, &ShaderCollection::Shader::name);
        EXPECT_NE(found, listed.end()) << shader;
        EXPECT_TRUE(found == listed.end() || found->onGround || !onGround) << shader << " is drawn on ground";
    }
}

} // namespace
