/*
 * Builds the carousel's models and keeps them posed. Setup sizes the per-character arrays and
 * fills each slot through CreateCharacterInstance, so it has to run before anything here that
 * takes an index. Building a character records where its board hangs, and UpdateSnowboard uses
 * that record to swap boards. PoseHolders sets scale, visibility and yaw from where each holder
 * lies on the screen.
 */
#include "ui/screens/cCharacterSelectScreen.h"

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "game/progression/DisplayModels.h"
#include "game/progression/cCharacterManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "game/ride/cPlayerSetup.h"
#include "ui/cUIManager.h"

using namespace engine;

namespace {

constexpr float HOLDER_Y = -89;
constexpr float HOLDER_Z = -200;
constexpr Vec3 LOCK_POSITION{0, 0.5f, 2};
constexpr float LOCK_SCALE = 0.4f;
constexpr Vec3 BEAM_POSITION{0, 1, 0.6f};
constexpr float RESTING_YAW = 225;
constexpr float YAW_RETURN_RATE = 5;
/// In `Screen` units: a character stays on until it is this far past the panel's edge.
constexpr float OVERHANG = 25;
constexpr float PANEL_BORDER = 6;

} // namespace

void cCharacterSelectScreen::Setup() {
    m_ScrollRect = GetObject().Get<ScrollView>();
    m_ScrollRect->m_bInertia = true;
    const size_t count = Hub()->m_CharacterManager->m_Characters.size();
    for (auto* objects : {&m_CharacterHolders, &m_CharacterObjects, &m_SnowboardParent, &m_Snowboards, &m_LockIcons})
        objects->resize(count);
    m_CharacterNames.resize(count);
    m_Looks.resize(count);
    m_TotalWidth = m_StepSize * static_cast<float>(Count() - 1);

    const auto container = m_CharacterContainer->Get<RectTransform>();
    // The view's own width is added so that the scroll range equals the span: a span of 100 in a
    // view 800 wide makes content of 900, and positions 0 and 1 centre the first and the last
    // character.
    container->SetSizeDelta({m_TotalWidth + GetObject().Get<RectTransform>()->Size().x, container->SizeDelta().y});
    for (int index = 0; index < Count(); ++index)
        CreateCharacterInstance(index);
    m_HasBeenSetup = true;
}

void cCharacterSelectScreen::CreateCharacterInstance(int index) {
    const auto& character = Hub()->m_CharacterManager->m_Characters[index];
    m_CharacterNames[index] = Hub()->m_CharacterManager->GetCharacterName(index);
    sLook& look = m_Looks[index];
    look.m_bUnlocked = character.m_Unlocked;
    look.m_bSilhouette = character.m_bPremiumCharacter && !character.m_Unlocked &&
                         !Hub()->m_TweakablesManager->m_bCanPurchasePremiumCharacters;
    look.m_Yaw = RESTING_YAW;

    Object& holder = m_CharacterContainer->AddChild("CharacterHolder_" + std::to_string(index));
    holder.SetLayer(cGlobalData::Layer_UI);
    // The content's pivot is its middle, so five characters at a step of 10 stand at -20, -10, 0,
    // 10 and 20.
    holder.SetLocalPosition({m_StepSize * static_cast<float>(index) - m_TotalWidth / 2, HOLDER_Y, HOLDER_Z});
    m_CharacterHolders[index] = holder;
    // Without a model the holder still keeps its place in the row, but the object, lock and board
    // slots are not filled, and the later steps test for that.
    if (!character.m_CharacterModel)
        return;

    if (character.m_bPremiumCharacter)
        DisplayModels::Place(character.m_Unlocked ? m_BeamUnlockedTemplate : m_BeamLockedTemplate, holder,
                             BEAM_POSITION);
    m_CharacterObjects[index] = DisplayModels::Place(character.m_CharacterModel, holder);
    m_LockIcons[index] = DisplayModels::Place(m_LockIconTemplate, holder, LOCK_POSITION, Vec3(0), LOCK_SCALE);

    const auto rider = m_CharacterObjects[index]->Get<cPlayerSetup>();
    m_SnowboardParent[index] = rider->m_SnowboardHolder;
    if (look.m_bSilhouette)
        rider->m_CharacterRenderer->SetMaterial(m_SilhouetteMaterial);
    // This goes last, because the board holder and the renderer are read from the component above.
    rider->Destroy();
}

void cCharacterSelectScreen::PremiumCharacterMaterialUpdate(int index) {
    // Model, beam, lock and board all hang under the holder, so they go with it, and the board has
    // to be attached anew afterwards.
    m_CharacterHolders[index]->Destroy();
    CreateCharacterInstance(index);
    UpdateSnowboard(index, Hub()->m_SnowboardUnlockManager->GetEquippedBoardObject());
}

void cCharacterSelectScreen::UpdateSnowboard(int index, const Template& board) {
    DisplayModels::Remove(m_Snowboards[index]);
    if (!m_SnowboardParent[index])
        return;
    m_Snowboards[index] = DisplayModels::AttachBoard(board, *m_SnowboardParent[index]);
    if (m_Looks[index].m_bSilhouette)
        for (const auto& renderer : m_Snowboards[index]->GetAllInChildren<MeshRenderer>())
            renderer->SetMaterial(m_SilhouetteMaterial);
}

void cCharacterSelectScreen::UpdateSnowboardModels() {
    const int equipped = cSaveDataComponent_Player::Record().GetEquippedSnowboard();
    for (int index = 0; equipped != m_nSnowboardID && index < Count(); ++index)
        UpdateSnowboard(index, Hub()->m_SnowboardUnlockManager->GetEquippedBoardObject());
    m_nSnowboardID = equipped;
}

void cCharacterSelectScreen::PoseHolders(int nearest, bool turning) {
    const Camera& camera = *Hub()->m_UIManager->m_UICamera;
    const float centre = Screen::Size().x / 2;
    const Rect window = m_Panel->ScreenRect();
    for (int index = 0; index < Count(); ++index) {
        Object& holder = *m_CharacterHolders[index];
        const float x = camera.WorldToScreen(holder.Position()).x;
        // On a screen 1000 wide the reach is 0.4 of 500, or 200. A character 100 from the centre
        // gets a nearness of 0.5 and so a scale of 250, midway between 200 and 300.
        const float nearness = 1 - Progress(std::abs(x - centre) / centre, m_ScalePercentage);
        holder.SetLocalScale(
            Vec3(SmoothStep(static_cast<float>(m_SmallScale), static_cast<float>(m_LargeScale), nearness)));
        // Switched-off holders are measured too, which is how they come back on.
        holder.SetActive(x > window.min.x - OVERHANG && x < window.max.x + OVERHANG);
        if (!m_CharacterObjects[index])
            continue;

        sLook& look = m_Looks[index];
        // The others ease back by plain numbers, not the shorter way round: from 350 the yaw falls
        // through 300 towards 225. At 0.02 seconds a frame each step covers a tenth of what is
        // left.
        look.m_Yaw = turning && index == nearest ? Repeat(look.m_Yaw + m_RotationSpeed * Time::Delta(), 360)
                                                 : Lerp(look.m_Yaw, RESTING_YAW, YAW_RETURN_RATE * Time::Delta());
        m_CharacterObjects[index]->SetLocalEuler({0, look.m_Yaw, 0});
        // The live flag is read here, so a lock goes on unlocking even before the model is
        // rebuilt.
        m_LockIcons[index]->SetActive(!Hub()->m_CharacterManager->m_Characters[index].m_Unlocked);
    }
}

float cCharacterSelectScreen::GetPanelWidth() const {
    return (m_Panel->Size().x - PANEL_BORDER) * m_Panel->GetObject().LocalScale().x *
           GetObject().GetInParents<Canvas>()->ScaleFactor();
}

float cCharacterSelectScreen::GetCharacterPositionPercentage(int index) const {
    // Measured from the middle: -0.5 for the first character and 0.5 for the last. A lone
    // character makes the width 0, which must not be divided by.
    return m_TotalWidth > 0 ? m_CharacterHolders.at(index)->LocalPosition().x / m_TotalWidth : 0;
}
