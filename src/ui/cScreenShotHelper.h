#pragma once

#include "engine/core/Component.h"
#include "ui/cButton.h"

#include <optional>
#include <string>

/// Shares a picture of the screen with a line about the score or the new character. It sits on the UI camera, and
/// waits for the end of the frame so that the picture is a finished one.
class cScreenShotHelper final : public engine::Component {
public:
    /// `SHARE` or `SHARE_CHARACTER_SHARE`. Of two requests in one frame the second counts.
    void TakeScreenshot(cButton::eButton type);

private:
    static constexpr const char* m_ScoreTag = "[SCORE]";
    static constexpr const char* m_CharacterNameTag = "#character_name";
    static constexpr const char* m_StoreLinkTag = "[Store Link]";

    void OnLateUpdate() override;

    /// Nothing when there is nothing to share.
    std::optional<std::string> ComposeText() const;

    cButton::eButton m_Type = cButton::eButton::COUNT;
    bool m_bTakeScreenshot = false;
};
