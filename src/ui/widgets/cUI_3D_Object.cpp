/*
 * Takes one icon through an optional delay, a scatter and a flight to its target, then counts it
 * and returns it to the pool. Initialise has to come before Show, as it supplies the setup, the
 * target and the parent to go back to. Each Show ends in the one that takes only a delay, which
 * resets the timer and picks the first stage for OnUpdate to drive. DONE marks an icon at rest,
 * and also one that was disabled before it landed.
 */
#include "ui/widgets/cUI_3D_Object.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "ui/cTitleScreen.h"
#include "ui/cUIManager.h"
#include "ui/screens/cFreeGemsReward.h"
#include "ui/widgets/cUI_3D_ObjectSetup.h"
#include "ui/widgets/cUI_3D_ObjectsPool.h"

using namespace engine;

namespace {

constexpr float DEPTH = -50;
constexpr float SCATTER = 100;
constexpr float EXPAND_RATE = 2.5f;
/// An icon of the in-run claim counts for a fifth of it.
constexpr int GACHA_CLAIM_SHARES = 5;

Ref<cFreeGemsReward> TitleReward() {
    const auto game = Hub() ? Hub()->m_GameManager : nullptr;
    return game && game->m_TitleSceen ? game->m_TitleSceen->m_FreeGemsReward : nullptr;
}

} // namespace

void cUI_3D_Object::Initialise(cUI_3D_ObjectSetup& objectSetup) {
    m_ObjectSetup = objectSetup;
    m_TransformToAnimate = GetObject().Get<RectTransform>();
    m_SourceRectTransfrom = objectSetup.m_SourceRectTransform;
    m_TargetRectTransform = objectSetup.m_TargetRectTransform;
    m_OriginalParent = GetObject().Parent();
    // SetSize multiplies this scale, so it has to be taken before any animation changes it.
    if (m_ObjectToScale)
        m_InitialScale = m_ObjectToScale->LocalScale();
    GetObject().SetLocalScale(Vec3(1));
    GetObject().SetActive(false);
}

bool cUI_3D_Object::IsBurstKind() const {
    return m_Type != eType::NOT_SET && m_Type != eType::TUTORIAL_PREMIUM_CHARACTER_INFO;
}

void cUI_3D_Object::Show(Vec3 sourcePosition, float fDelay) {
    const auto ui = Hub()->m_UIManager;
    const Vec2 viewport = (IsBurstKind() ? ui->m_UICamera : Camera::Main())->WorldToViewport(sourcePosition);
    // Turns the viewport point into an offset from the middle of the holder: 0.75 across a width
    // of 1000 gives 250.
    m_MainSourceVectorPosition = Vec3((viewport - 0.5f) * ui->m_UIHolder->Get<RectTransform>()->Size(), 0);
    Show(fDelay);
}

void cUI_3D_Object::Show(Ref<RectTransform> sourceTransform, float fDelay) {
    m_SourceRectTransfrom = sourceTransform;
    Show(fDelay);
}

void cUI_3D_Object::Show(float fDelay) {
    Object& icon = GetObject();
    // A source rectangle, once set, takes precedence over a stored point.
    if (m_SourceRectTransfrom) {
        icon.SetParent(m_SourceRectTransfrom->GetObject(), Keep::LOCAL);
        m_MainSourceVectorPosition = {0, 0, DEPTH};
    }
    m_TransformToAnimate->SetAnchoredPosition3D(m_MainSourceVectorPosition);
    // Changing parents while keeping the world position makes the anchored position read next the
    // source as seen from the target. In that space the target itself is at zero.
    icon.SetParent(m_TargetRectTransform->GetObject(), Keep::WORLD);
    m_SourceVectorPosition = Vec3(m_TransformToAnimate->AnchoredPosition(), DEPTH);
    icon.SetLocalScale(Vec3(1));
    icon.SetActive(true);

    float side = m_TargetRectTransform->AnchoredPosition().x;
    m_TargetVectorPosiiton = Vec3(0);
    // Only an icon with a delay gets a scatter point, because EXPAND is entered from DELAY alone.
    // Without one the icon flies straight to the target.
    if (IsBurstKind() && fDelay > 0) {
        m_TargetVectorPosiiton =
            m_SourceVectorPosition + Vec3{Random::Range(-SCATTER, SCATTER), Random::Range(-SCATTER, SCATTER), 0};
        side = m_TargetVectorPosiiton.x;
    }
    // The bow goes to the side on which the scatter point lies or, without a scatter, to the side
    // of the target's own anchored x.
    m_RandomOffset = {(side < 0 ? -1 : 1) * Random::Range(0.0f, SCATTER), 0, 0};
    m_fDelay = fDelay;
    m_fTimer = 0;
    m_Stage = fDelay > 0 ? eStage::DELAY : eStage::MOVE_TO_TARGET;
    // Keeps the icon at no size until its first moving stage gives it one.
    SetSize(0);
}

void cUI_3D_Object::OnUpdate() {
    const float step = Time::UnscaledDelta();
    switch (m_Stage) {
    case eStage::DELAY:
        UpdateDelay(step);
        break;
    case eStage::EXPAND:
        UpdateExpand(step);
        break;
    case eStage::MOVE_TO_TARGET:
        UpdateFlight(step);
        break;
    case eStage::DONE:
        // Its page was hidden in mid-flight. The counter came back with the whole reward in it, so nothing is added.
        m_ObjectSetup->RefreshWithoutDelay();
        Finish();
        break;
    }
}

void cUI_3D_Object::OnDisable() {
    // Finish sets DONE before it switches the object off, so what gets past this check was
    // interrupted on its way.
    if (m_Stage == eStage::DONE)
        return;
    m_Stage = eStage::DONE;
    if (const auto reward = TitleReward(); reward && m_Type == eType::TITLE_SCREEN_FREE_GEMS)
        reward->Deactivate();
}

void cUI_3D_Object::UpdateDelay(float step) {
    m_fTimer += step;
    if (m_fTimer < m_fDelay)
        return;
    m_fTimer = 0;
    m_Stage = IsBurstKind() ? eStage::EXPAND : eStage::MOVE_TO_TARGET;
}

void cUI_3D_Object::UpdateExpand(float step) {
    // The timer runs from 0 to 1 here rather than in seconds; at a rate of 2.5 the scatter takes
    // 0.4 seconds.
    m_fTimer = std::min(1.0f, m_fTimer + step * EXPAND_RATE);
    SetSize(m_ExpandScale.Evaluate(m_fTimer));
    const Vec3 position = Lerp(m_SourceVectorPosition, m_TargetVectorPosiiton, m_ExpandCurve.Evaluate(m_fTimer));
    m_TransformToAnimate->SetAnchoredPosition3D(position);
    if (m_fTimer < 1)
        return;
    // The flight has to start where the scatter ended, or the icon would jump. Zero is the
    // target's own place.
    m_SourceVectorPosition = position;
    m_TargetVectorPosiiton = Vec3(0);
    m_fTimer = 0;
    m_Stage = eStage::MOVE_TO_TARGET;
}

void cUI_3D_Object::UpdateFlight(float step) {
    m_fTimer += step;
    const float t = Progress(m_fTimer, m_fAnimationTime);
    // The sine is 0 at both ends and 1 halfway, so the bow is widest in the middle and shifts
    // neither the start nor the landing.
    m_TransformToAnimate->SetAnchoredPosition3D(
        Lerp(m_SourceVectorPosition, m_TargetVectorPosiiton, m_PositionCurve.Evaluate(t)) +
        m_RandomOffset * std::sin(t * PI));
    SetSize(m_ScaleCurve.Evaluate(t));
    if (t < 1)
        return;
    // Counts before Finish, which gives the icon back to the pool.
    Arrive();
    Finish();
}

void cUI_3D_Object::Arrive() const {
    const int claim = Hub()->m_TweakablesManager->m_FreeGemsPremiumGachaClaim;
    switch (m_Type) {
    case eType::NOT_SET:
        break;
    case eType::SNOWBOARD_STORE_GEMS:
        m_ObjectSetup->RefreshDelayedGemsDisplay(1);
        break;
    case eType::PREMIUM_GACHA_GEMS:
        // A claim of 50 adds 10 per icon.
        m_ObjectSetup->RefreshDelayedGemsDisplay(claim / GACHA_CLAIM_SHARES);
        break;
    case eType::TUTORIAL_PREMIUM_CHARACTER_INFO:
        // A claim of 30 is shared by 15 icons at 2 each, and a claim of 4 by 4 icons at 1 each.
        // The lower bound of 1 prevents a division by zero when the claim is 0.
        m_ObjectSetup->RefreshDelayedGemsDisplay(claim / Clamp(claim, 1, MAX_TUTORIAL_ICONS));
        break;
    case eType::TITLE_SCREEN_FREE_GEMS:
        TitleReward()->RefreshDisplay();
        break;
    }
}

void cUI_3D_Object::Finish() {
    // Set first, because OnDisable takes any other stage for an interrupted flight. The icon goes
    // back to its own parent before the pool gets it.
    m_Stage = eStage::DONE;
    GetObject().SetActive(false);
    GetObject().SetParent(m_OriginalParent, Keep::LOCAL);
    Hub()->m_3DUI_ObjectsPool->ReturnObject(*this);
}

// The factor applies to the initial scale, not the current one, so repeated calls do not build up.
void cUI_3D_Object::SetSize(float factor) const {
    if (m_ObjectToScale)
        m_ObjectToScale->SetLocalScale(m_InitialScale * factor);
}
