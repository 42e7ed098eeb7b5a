#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "game/flow/cCameraManager.h"
#include "game/ride/cAngleMeter.h"
#include "game/ride/cJumpManager.h"
#include "game/ride/cRampAnimator.h"
#include "game/ride/cRampGeneration.h"
#include "scenes/RideScene.h"
#include "scenes/RiderModels.h"

using namespace engine;

namespace {

/// The default view aims this far ahead of the rider, which makes up for the camera's lag and shows the ramp early.
constexpr float VIEW_LEAD = 3.1f;
/// And this far above, which leaves room for the stage result over the rider's head.
constexpr float VIEW_LIFT = 1.1f;
/// After a landing the camera is drawn towards the board by its distance from the anchor. From this far off, that
/// pull centres the end of the slide.
constexpr float VIEW_DISTANCE = 6;

Object& AddAnchor(Object& rider, const std::string& name, Vec3 worldOffset) {
    Object& anchor = rider.AddChild(name);
    anchor.SetPosition(rider.Position() + worldOffset);
    return anchor;
}

void PlaceAnchors(cJumpManager& jump) {
    Object& rider = *jump.m_Snowboarder;
    const Quat courseView = Object::Find<cCameraManager>(Inactive::INCLUDE)->GetObject().Rotation();
    const Vec3 aim = jump.m_Forward * VIEW_LEAD + UP * VIEW_LIFT;
    jump.m_DefaultCameraTransform = AddAnchor(rider, "DefaultCamera", aim - courseView * FORWARD * VIEW_DISTANCE);
    // The camera copies this, and keeps it for the next stage.
    jump.m_DefaultCameraTransform->SetLocalRotation(courseView);

    // Both face the rider's chest. Clouds pass twenty tiles from the camera, and so behind the rider.
    jump.m_StuntingCameraTransform = AddAnchor(rider, "StuntingCamera", {-4.5f, 2.2f, 13});
    // Close by, because on the way back to the default view the camera turns sooner than it moves.
    jump.m_AnglingCameraTransform = AddAnchor(rider, "AnglingCamera", {0.2f, 0, 2.2f});
}

void FrameViews(cJumpManager& jump) {
    jump.m_StartOrthoSize = 6.5f;
    jump.m_StuntOrthoSize = 2.5f;
    jump.m_AnglingOrthoSize = 2.9f;
    jump.m_LandedOrthoSize = 5.3f;

    const Curve ease{{0, 0}, {1, 1}};
    // The ramp is taken away halfway through the fly-off, and has to be out of sight by then.
    jump.m_MoveCurveToStunt = {{0, 0}, {0.5f, 0.92f, 0.6f, 0.6f}, {1, 1}};
    jump.m_ZoomCurveToStunt = {{0, 0}, {0.5f, 0.85f, 0.9f, 0.9f}, {1, 1}};
    jump.m_MoveCurveToAngling = ease;
    jump.m_ZoomCurveToAngling = ease;
    jump.m_MoveCurveToDefault = ease;
    jump.m_ZoomCurveToDefault = {{0, 0, 0, 2.5f}, {1, 1}};
    jump.m_LandedZoomCurve = ease;
}

void BuildScenery(Object& object) {
    auto& scenery = object.Add<cRampGeneration>();
    scenery.m_OuterTiles = 7;
    scenery.m_SuperRampModel = ModelTemplate("props/ride/super_ramp");
    scenery.m_RampMaterial = Material::Load("props/ride/super_ramp");
    scenery.m_CloudSpawnTimeMinMax = {0.25f, 0.6f};
    scenery.m_CloudScaleMinMax = {0.7f, 1.5f};
}

} // namespace

void BuildJumpScene() {
    Object& object = Object::Create("SuperJump");
    auto& jump = object.Add<cJumpManager>();
    BuildScenery(object);
    object.Add<cAngleMeter>();
    RiderModels::AssignJumpClips(object.Add<cRampAnimator>());

    jump.m_Snowboarder = object.AddChild("Snowboarder");
    jump.m_Snowboarder->LookAt(jump.m_Forward);
    PlaceAnchors(jump);
    FrameViews(jump);

    // The needle follows this too. A slow start keeps the green zone clear of the input lock, and a steady pace from
    // there on is what a player can time.
    jump.m_LandingAccelerationCurve = {
        {0, 0, 0, 0.35f}, {0.4f, 0.33f, 1.15f, 1.15f}, {0.86f, 0.87f, 1.2f, 1.2f}, {1, 1, 0.55f, 0}};
    jump.m_fScoreDelay = 0.2f;
    jump.m_ExitTime = 0.8f;
}
