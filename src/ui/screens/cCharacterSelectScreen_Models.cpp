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
    m_Entries.resize(Hub()->m_CharacterManager->m_Characters.size());
    m_TotalWidth = m_StepSize * static_cast<float>(Count() - 1);

    const auto container = m_CharacterContainer->Get<RectTransform>();
    container->SetSizeDelta({m_TotalWidth + GetObject().Get<RectTransform>()->Size().x, container->SizeDelta().y});
    for (int index = 0; index < Count(); ++index)
        CreateCharacterInstance(index);
    m_HasBeenSetup = true;
}

void cCharacterSelectScreen::CreateCharacterInstance(int index) {
    const auto& character = Hub()->m_CharacterManager->m_Characters[index];
    sEntry& entry = m_Entries[index] = {};
    entry.m_Name = Hub()->m_CharacterManager->GetCharacterName(index);
    entry.m_bUnlocked = character.m_Unlocked;
    entry.m_bSilhouette = character.m_bPremiumCharacter && !character.m_Unlocked &&
                          !Hub()->m_TweakablesManager->m_bCanPurchasePremiumCharacters;
    entry.m_Yaw = RESTING_YAW;

    Object& holder = m_CharacterContainer->AddChild("CharacterHolder_" + std::to_string(index));
    holder.SetLayer(cGlobalData::Layer_UI);
    holder.SetLocalPosition({m_StepSize * static_cast<float>(index) - m_TotalWidth / 2, HOLDER_Y, HOLDER_Z});
    entry.m_Holder = holder;
    if (!character.m_CharacterModel)
        return;

    if (character.m_bPremiumCharacter)
        DisplayModels::Place(character.m_Unlocked ? m_BeamUnlockedTemplate : m_BeamLockedTemplate, holder,
                             BEAM_POSITION);
    entry.m_Character = DisplayModels::Place(character.m_CharacterModel, holder);
    entry.m_LockIcon = DisplayModels::Place(m_LockIconTemplate, holder, LOCK_POSITION, Vec3(0), LOCK_SCALE);

    const auto rider = entry.m_Character->Get<cPlayerSetup>();
    entry.m_SnowboardParent = rider->m_SnowboardHolder;
    if (entry.m_bSilhouette)
        rider->m_CharacterRenderer->SetMaterial(m_SilhouetteMaterial);
    rider->Destroy();
}

void cCharacterSelectScreen::PremiumCharacterMaterialUpdate(int index) {
    m_Entries[index].m_Holder->Destroy();
    CreateCharacterInstance(index);
    UpdateSnowboard(index, Hub()->m_SnowboardUnlockManager->GetEquippedBoardObject());
}

void cCharacterSelectScreen::UpdateSnowboard(int index, const Template& board) {
    sEntry& entry = m_Entries[index];
    DisplayModels::Remove(entry.m_Snowboard);
    if (!entry.m_SnowboardParent)
        return;
    entry.m_Snowboard = DisplayModels::AttachBoard(board, *entry.m_SnowboardParent);
    if (entry.m_bSilhouette)
        for (const auto& renderer : entry.m_Snowboard->GetAllInChildren<MeshRenderer>())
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
        sEntry& entry = m_Entries[index];
        const float x = camera.WorldToScreen(entry.m_Holder->Position()).x;
        const float nearness = 1 - Progress(std::abs(x - centre) / centre, m_ScalePercentage);
        entry.m_Holder->SetLocalScale(
            Vec3(SmoothStep(static_cast<float>(m_SmallScale), static_cast<float>(m_LargeScale), nearness)));
        entry.m_Holder->SetActive(x > window.min.x - OVERHANG && x < window.max.x + OVERHANG);
        if (!entry.m_Character)
            continue;

        entry.m_Yaw = turning && index == nearest ? Repeat(entry.m_Yaw + m_RotationSpeed * Time::Delta(), 360)
                                                  : Lerp(entry.m_Yaw, RESTING_YAW, YAW_RETURN_RATE * Time::Delta());
        entry.m_Character->SetLocalEuler({0, entry.m_Yaw, 0});
        entry.m_LockIcon->SetActive(!Hub()->m_CharacterManager->m_Characters[index].m_Unlocked);
    }
}

float cCharacterSelectScreen::GetPanelWidth() const {
    return (m_Panel->Size().x - PANEL_BORDER) * m_Panel->GetObject().LocalScale().x *
           GetObject().GetInParents<Canvas>()->ScaleFactor();
}

float cCharacterSelectScreen::GetCharacterPositionPercentage(int index) const {
    return m_TotalWidth > 0 ? m_Entries.at(index).m_Holder->LocalPosition().x / m_TotalWidth : 0;
}
