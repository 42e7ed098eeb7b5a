#include "scenes/RideScene.h"

#include "engine/render/Model.h"
#include "engine/text/WorldText.h"
#include "game/course/cLanePathing.h"
#include "game/course/cMountainManager.h"
#include "game/ride/c3DScoring.h"
#include "game/ride/cPlayerController.h"
#include "game/ride/cScoreManager.h"
#include "scenes/RiderModels.h"
#include "scenes/pages/Palette.h"

using namespace engine;

namespace {

/// Stretches along its own y, and fades away from its lower end, which is at the rider.
Object& AddLaneMark(Object& parent, const std::string& name, float heading) {
    Object& mark = parent.AddChild(name);
    BuildModel(mark, "props/ride/lane_mark");
    mark.SetLocalEuler({90, heading, 0});
    mark.SetLocalScale(Vec3(0));

    auto& fade = mark.Add<cLanePathing>();
    fade.m_FalloffCurve = Curve::Smooth({{0, 0.12f}, {0.4f, 0.3f}, {1, 0.36f}});
    fade.m_AlphaCurve = Curve::Smooth({{0, 1}, {0.5f, 0.8f}, {1, 0}});
    return mark;
}

void BuildRider() {
    Object& object = Object::Create("Player");
    object.SetLocalPosition({0, RiderModels::RIDE_HEIGHT, 0});
    auto& rider = object.Add<cPlayerController>();
    rider.m_RotationAnimationCurve = {{0, 0, 0, 1.6f}, {1, 1}};

    // Its +z is the way the rider faces.
    Object& lanes = object.AddChild("LanePathing");
    lanes.SetLocalEuler({90, 0, 0});
    rider.m_LanePathingParent = lanes;
    rider.m_LanePathingTransform_1 = AddLaneMark(lanes, "Ahead", 0);
    rider.m_LanePathingTransform_2 = AddLaneMark(lanes, "Behind", 180);
}

void BuildScoreText(Object& object) {
    auto& text = object.Add<WorldText>();
    text.m_Style.size = 0.62f;
    text.m_Color = Palette::Lit(Palette::GOLD, 0.6f);
    text.m_BottomColor = Palette::GOLD;
    text.m_Outline = 0.11f;
    text.m_Drop = 0.05f;
    text.m_OutlineColor = Palette::INK;
    text.m_bOnTop = true;
}

void BuildScoring() {
    Object& object = Object::Create("Scoring");
    object.Add<cScoreManager>();

    auto& popups = object.Add<c3DScoring>();
    popups.m_PopupTemplate = Template("ScoreText", BuildScoreText);
    // Above the rider is where it has been, so the numbers hide nothing that matters.
    popups.m_SpawnOffset = {0, 1.05f, 0};
    popups.m_MovementSpeed = 1.2f;
    popups.m_SpeedOverLifeCurve = Curve::Smooth({{0, 0.4f}, {0.3f, 1}, {1, 0.2f}});
    popups.m_ScaleOverLifeCurve = Curve::Smooth({{0, 0.9f}, {0.08f, 1.2f}, {0.25f, 1}, {0.8f, 1}, {1, 0}});
}

} // namespace

void BuildRideScene() {
    BuildRider();
    BuildScoring();
}

// Each curve is height, in units of its piece's own, over distance in tiles. Those that come back down end at
// exactly 0, because only a rider at exactly the ground's height is stopped by obstacles.
void ShapeRiderFlights() {
    using Rider = cPlayerController;
    cMountainManager& course = *Object::Find<cMountainManager>(Inactive::INCLUDE);
    course.m_GrindrailUprampAnimationCurve = Curve::Linear({{0, 0}, {Rider::UPRAMP_LENGTH, 1}});
    course.m_GrindrailJumpOffAnimationCurve = {{0, 1, 0, 0.9f}, {0.8f, 1.35f}, {Rider::JUMP_OFF_LENGTH, 0, -1.6f, 0}};
    // Off a low ramp the rider meets a tall rail, three tiles on, just below its top.
    course.m_MiniRampAnimationCurve = {
        {0, 0, 0, 1}, {1, 1.15f, 1.5f, 1.9f}, {2.35f, 2.5f}, {Rider::RAMP_LENGTH, 0, -2.3f, 0}};
    course.m_StepdownAnimationCurve = {
        {0, 0, 0, 0.2f}, {1, 0.8f, 1.6f, 1.9f}, {2.45f, 2.3f}, {Rider::STEPDOWN_LENGTH, 0, -2.2f, 0}};
}
