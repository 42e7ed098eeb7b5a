/*
 * Serves a share request at the end of a frame, then puts itself back to sleep. TakeScreenshot
 * stores the kind, raises a flag and enables the component; the next OnLateUpdate composes the
 * text and opens the share sheet with the picture. One pass later the flag is down, so the kind is
 * reset and the component disabled.
 */
#include "ui/cScreenShotHelper.h"

#include "engine/core/Log.h"
#include "engine/ui/KeyFocus.h"
#include "framework/app/VantApp.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cCharacterManager.h"
#include "game/progression/cVantStoreManager.h"
#include "platform/localisation/Localisation.h"
#include "ui/cSpeedString.h"

using namespace engine;
using platform::Localisation;

void cScreenShotHelper::TakeScreenshot(cButton::eButton type) {
    m_Type = type;
    m_bTakeScreenshot = true;
    SetEnabled(true);
}

void cScreenShotHelper::OnLateUpdate() {
    // Reading and clearing the flag in one step serves each request once, even when no text could
    // be composed and nothing is shared.
    if (!std::exchange(m_bTakeScreenshot, false)) {
        m_Type = cButton::eButton::COUNT;
        SetEnabled(false);
    } else if (const std::optional<std::string> text = ComposeText()) {
        // The picture shows the page as every player sees it, without the frame of the button that Enter pressed.
        KeyFocus::Clear();
        Vantor::VantApp& app = *Vantor::VantApp::m_Instance;
        app.ShowShareSheet(*text, app.m_GameName, app.TakeScreenshot(), app.SHARE_APP_URL());
    }
}

std::optional<std::string> cScreenShotHelper::ComposeText() const {
    cSpeedString text(0);
    if (m_Type == cButton::eButton::SHARE) {
        text.Set(Localisation::Get("Sharing/ShareScore"));
        text.Replace(m_ScoreTag, std::to_string(ToInt(Hub()->m_GameManager->m_RunData->m_fScore)));
    } else if (m_Type != cButton::eButton::SHARE_CHARACTER_SHARE) {
        return std::nullopt;
    } else if (const auto* character = Hub()->m_CharacterManager->GetLastAwardedCharacter()) {
        text.Set(Localisation::Get("Sharing/ShareCharacter"));
        text.Replace(m_CharacterNameTag, Hub()->m_StoreManager()->GetItemName(character->m_StoreItemID, false));
    } else {
        Log::Error("Unable to share this character; no character found");
        return std::nullopt;
    }
    // The store's link, when there is one, follows the text after a space of its own.
    std::string shared = text.Replace(m_StoreLinkTag, "").ToString();
    // For a text that is empty or all spaces the search gives npos, and npos + 1 wraps to 0, so
    // the whole string is erased.
    shared.erase(shared.find_last_not_of(' ') + 1);
    return shared;
}
