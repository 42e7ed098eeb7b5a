/*
 * Flies its own picture to a tape slot in step with the scaling object beside it. Collect restores
 * the built pose, picks the target and starts the upscale. OnUpdate moves the picture only during
 * the downscale, and near the end AddItem informs the gem counter if one is set, otherwise the
 * tape counter.
 */
#include "ui/hud/cUiTapeCollectingMovement.h"

#include "ui/cGemsDisplay.h"
#include "ui/cScalableUiObject.h"
#include "ui/cTapesDisplay.h"
#include "ui/hud/PickupFlight.h"

using namespace engine;

namespace {

/// The share of the way at which the counter takes the item.
constexpr float ARRIVED_AT = 0.95f;

} // namespace

void cUiTapeCollectingMovement::Initialize() {
    // The pose is captured once, since a later capture could take a point in mid-flight for the
    // original.
    if (std::exchange(m_Initialized, true))
        return;
    const Object& picture = GetObject();
    m_OriginalWorldPosition = picture.Position();
    m_OriginalLocalPosition = picture.LocalPosition();
    m_OriginalRotation = picture.LocalRotation();
    // Collect puts this x on all three axes, so the built scale has to be uniform.
    m_OriginalScale = picture.LocalScale().x;

    m_ScalableObject = picture.Get<cScalableUiObject>();
    m_ScalableObject->m_bDownscaleAfterUpscale = true;
    m_ScalableObject->m_ActivateSelfBeforeUpscale = true;
    m_ScalableObject->m_DeactivateSelfAfterDownscale = true;
}

void cUiTapeCollectingMovement::Collect(int amount) {
    Initialize();
    Object& picture = GetObject();
    picture.SetActive(true);
    picture.SetLocalPosition(m_OriginalLocalPosition);
    picture.SetLocalRotation(m_OriginalRotation);
    picture.SetLocalScale(Vec3(m_OriginalScale));

    m_bTapeAdded = false;
    // With all slots shown the first is the target. at(0) is evaluated in either case, so the list
    // must not be empty.
    m_TargetPosition = FirstEmptySlot(m_TapesDisplay->m_Icons, m_TapesDisplay->m_Icons.at(0))->Position();
    m_ScalableObject->ScaleUp();
    m_AddAmount += amount;
}

void cUiTapeCollectingMovement::OnUpdate() {
    if (m_ScalableObject->GetState() != cScalableUiObject::eScaleState::DOWN)
        return;
    const float share = m_MovementCurve.Evaluate(m_ScalableObject->GetStatePercent());
    GetObject().SetPosition(LerpUnclamped(m_OriginalWorldPosition, m_TargetPosition, share));
    // The exchange is reached only from 0.95 on, and sets the flag there, so the remaining frames
    // add nothing more.
    if (share >= ARRIVED_AT && !std::exchange(m_bTapeAdded, true))
        AddItem();
}

void cUiTapeCollectingMovement::AddItem() {
    if (m_GemDisplay)
        m_GemDisplay->ModifyValueAndRefresh(std::exchange(m_AddAmount, 0));
    else
        m_TapesDisplay->Refresh(true);
}
