/*
 * Supplies riders with the equipped board, the shadow setting and the sounds of the ground. A
 * board built here gets its shadow flag at once, whereas a character's own renderers need a
 * separate KeepShadowAtLow call.
 */
#include "game/ride/RiderEquipment.h"

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cSnowboardUnlockManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "game/ride/cPlayerSetup.h"

using namespace engine;

// Goes through the hub on every call, since loading replaces the record. The result is -1 when no
// board is equipped.
int EquippedBoardCode() {
    return Hub()->m_SaveDataPlayer()->GetSaveData()->m_EquippedSnowboard;
}

Object& HangEquippedBoard(const cPlayerSetup& character) {
    Object& board = Hub()->m_SnowboardUnlockManager->GetEquippedBoardObject().Instantiate(character.m_SnowboardHolder);
    // These three lines override whatever transform the template brings, so the board's place
    // depends on the holder alone.
    board.SetLocalPosition(Vec3(0));
    board.SetLocalEuler({90, 0, 0});
    board.SetLocalScale(Vec3(1));
    KeepShadowAtLow(board);
    return board;
}

void KeepShadowAtLow(Object& rider) {
    // Inactive children are included, so a part switched on later already has the flag. Parts
    // attached after this call do not get it.
    for (const Ref<MeshRenderer>& renderer : rider.GetAllInChildren<MeshRenderer>(Inactive::INCLUDE))
        renderer->m_CastsShadowsAtLow = true;
}

std::optional<GroundSounds> GroundSounds::Of(eEnvironmentThemes theme) {
    using enum cAudioManager::eSound;
    switch (theme) {
    case eEnvironmentThemes::SNOW:
    case eEnvironmentThemes::HIMALAYAS:
        return GroundSounds{BOARDING_LOOP_SNOW, DROP_OFF_IMPACT_SNOW};
    case eEnvironmentThemes::CGI:
        return GroundSounds{BOARDING_LOOP_ELECTRONIC, DROP_OFF_IMPACT_ELECTRICAL};
    case eEnvironmentThemes::TOY:
    case eEnvironmentThemes::CIRCUS:
        return GroundSounds{BOARDING_LOOP_SAND, DROP_OFF_IMPACT_PLASTIC};
    case eEnvironmentThemes::WONDERLAND:
    case eEnvironmentThemes::EASTER:
        return GroundSounds{BOARDING_LOOP_GRASS, DROP_OFF_IMPACT_GRASS};
    case eEnvironmentThemes::WESTERN:
        return GroundSounds{BOARDING_LOOP_SAND, DROP_OFF_IMPACT_SAND};
    case eEnvironmentThemes::UNDERWATER:
        return GroundSounds{BOARDING_LOOP_WATER, DROP_OFF_IMPACT_WATER};
    default:
        // An unlisted theme gives an empty optional, so a caller must test the result before
        // reading a sound.
        return std::nullopt;
    }
}
