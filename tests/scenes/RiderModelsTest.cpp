/*
 * Loads the riders and boards through RiderModels and plays their clips on a bare engine, without
 * the game. The first test relies on the base class, which fails a test for any logged fault, so
 * there a call to Play is already a check. The others measure what clips do to the bones: whether
 * loops close, whether boarding_idle undoes every other clip, and where the Animator's graph
 * leaves the body after a trick or a landing.
 */
#include "scenes/RiderModels.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Clips.h"
#include "engine/render/MeshRenderer.h"
#include "game/ride/cPlayerSetup.h"
#include "game/ride/cRampAnimator.h"
#include "support/EngineTest.h"

#include <sstream>

using namespace engine;

namespace {

/// What the course and the pages ask a rider for by name.
constexpr const char* NAMED_CLIPS = R"(
    boarding_idle turn_left turn_left_2 turn_right turn_right_2 landing landing_2 landing_3 mini_ramp_ascend
    trick_1 trick_2 trick_3 trick_4 trick_5 boardslide_1 boardslide_2 boardslide_3 boardslide_4
    boardslide_1_land boardslide_2_land boardslide_3_land boardslide_4_land
    crash_hole_1 crash_hole_2 crash_hole_3 crash_snowball_1 crash_snowball_2 crash_pedestrian
    crash_solid_object_1 crash_solid_object_2 crash_solid_object_3 crash_solid_object_4
    idle_box idle_purchase idle_regular_unlock idle_box_unlock idle_box_unlock_loop)";

constexpr const char* CLIP_FILES[] = {"clips/riders/course", "clips/riders/jump", "clips/riders/title",
                                      "clips/riders/pages", "clips/riders/flutter"};

class RiderModelsTest : public EngineTest {
protected:
    // Each call instantiates another model, so a test has to hold on to the reference it gets.
    static Object& Starter() { return RiderModels::Rider(RiderModels::Roster().front().m_StoreItemId).Instantiate(); }
};

// A missing model, clip or bone is a fault, which fails the test.
TEST_F(RiderModelsTest, EveryRiderAndBoardLoadsAndEveryClipFindsItsBones) {
    for (const RiderModels::sRider& rider : RiderModels::Roster()) {
        SCOPED_TRACE(rider.m_StoreItemId);
        Object& model = RiderModels::Rider(rider.m_StoreItemId).Instantiate();
        const cPlayerSetup& setup = *model.Get<cPlayerSetup>();
        ASSERT_TRUE(setup.m_SnowboardHolder && setup.m_CharacterRenderer && setup.m_BodyBone);
        // The player must sit on the first child, which the jump test takes as the body when it
        // swaps the player for an Animator.
        ASSERT_EQ(model.GetInChildren<ClipPlayer>(), model.Child(0).Get<ClipPlayer>());

        ClipPlayer& player = *setup.m_Animation;
        // The named clips are played before any file is added, so the rider has to bring them
        // itself. Extraction splits at whitespace, so the line breaks in the list do not matter.
        std::istringstream names(NAMED_CLIPS);
        for (std::string name; names >> name;)
            player.Play(name);
        for (const char* file : CLIP_FILES)
            player.AddClips(file);
        for (const ClipPtr& clip : player.AllClips())
            player.Play(clip->Name());
        if (rider.IsPremium()) {
            player.Play(rider.m_OwnIdle);
            player.Play(rider.m_OwnTrick);
        }
        EXPECT_TRUE(RiderModels::Portrait(rider.m_StoreItemId).Instantiate().GetInChildren<MeshRenderer>());
    }
    EXPECT_TRUE(RiderModels::DefaultBoard().Instantiate().Get<MeshRenderer>());
    // Five tiers of three boards: 7, for example, asks for Board(2, 1).
    for (int board = 0; board < 15; ++board)
        EXPECT_TRUE(RiderModels::Board(board / 3, board % 3).Instantiate().Get<MeshRenderer>()) << board;
}

TEST_F(RiderModelsTest, LoopsHaveNoSeam) {
    for (const char* file : CLIP_FILES) {
        for (const ClipPtr& clip : Clips::All(file)) {
            if (!clip->Loops())
                continue;
            for (const Track& track : clip->Tracks()) {
                Vec3 jump = track.Evaluate(clip->Length()) - track.Evaluate(0);
                // A full turn ends in the pose it began in, so 360 or -360 degrees counts as 0,
                // while a turn of 350 stays 350 and fails. Other properties must return to their
                // first value exactly.
                if (track.GetProperty() == Property::TURN)
                    jump = glm::mod(jump, 360.0f);
                EXPECT_EQ(jump, Vec3(0)) << clip->Name() << ": " << track.Channel();
            }
        }
    }
}

TEST_F(RiderModelsTest, RidingOnPutsARiderBackTogetherAfterAnyClip) {
    Object& model = Starter();
    ClipPlayer& player = *model.Get<cPlayerSetup>()->m_Animation;
    const Object& head = *model.FindChild("head");
    const Object& board = *model.FindChild("board");
    // Sampling is part of the lambda, so each call first puts the rider back to riding and then
    // reads the result.
    const auto pose = [&] {
        player.Sample("boarding_idle", 0);
        return std::tuple(head.WorldMatrix(), board.WorldMatrix(), model.FindChild("stars")->IsActive());
    };
    const auto riding = pose();
    for (const ClipPtr& clip : player.AllClips()) {
        // The clip's last moment is sampled, and pose() must then undo whatever it left moved or
        // switched on.
        player.Sample(clip->Name(), clip->Length());
        EXPECT_EQ(pose(), riding) << clip->Name();
    }
}

TEST_F(RiderModelsTest, TheJumpsTricksReturnToTheStanceAndAGoodLandingStaysWhereItSlidTo) {
    auto& tables = Object::Create("jump").Add<cRampAnimator>();
    RiderModels::AssignJumpClips(tables);
    Object& body = Starter().Child(0);
    // With the ClipPlayer gone, only the Animator poses the body.
    body.Get<ClipPlayer>()->Destroy();
    auto& animator = body.Add<Animator>();
    animator.SetGraph(tables.m_SourceController);

    for (const cRampAnimator::sTrick& trick : tables.m_AllTricksArray) {
        animator.SetTrigger(trick.m_AnimationClip->Name());
        RunSeconds(1.05f);
        EXPECT_EQ(animator.StateName(), "Tricking") << trick.m_AnimationClip->Name();
    }
    const Object& root = *body.FindChild("root");
    for (const ClipPtr& landing : tables.m_LandSuccessAnims) {
        animator.SetTrigger(landing->Name());
        // The slide is read a tenth of a second before the landing ends. The further second runs
        // well past that end, where a root that snapped back to the stance would show.
        RunSeconds(landing->Length() - 0.1f);
        const float slidTo = root.LocalPosition().x;
        RunSeconds(1);
        EXPECT_LT(slidTo, -1);
        EXPECT_NEAR(root.LocalPosition().x, slidTo, 0.01f) << landing->Name();
    }
}

} // namespace
