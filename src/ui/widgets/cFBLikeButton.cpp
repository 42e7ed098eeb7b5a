/*
 * Switches its own object off on enabling if the save record has the page marked as liked.
 */
#include "ui/widgets/cFBLikeButton.h"

#include "engine/core/Object.h"
#include "game/progression/save/cSaveDataComponent_Player.h"

void cFBLikeButton::OnEnable() {
    using Player = cSaveDataComponent_Player;
    if (Player::Record().GetPlayerSetting(Player::ePlayerSettings::PLAYER_HAS_LIKED_FB_PAGE))
        GetObject().SetActive(false);
}
