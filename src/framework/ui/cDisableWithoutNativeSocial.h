#pragma once

#include "engine/core/Component.h"

namespace Vantor::UI {

/// Hides its object unless the game services that it needs are there. Their manager must be created first.
class cDisableWithoutNativeSocial final : public engine::Component {
public:
    bool m_DisableWithoutAny = false;
    bool m_DisableWithoutGameCenter = false;
    bool m_DisableWithoutGooglePlay = false;
    bool m_DisableWithoutAmazonGames = false;

private:
    void OnCreate() override;
};

} // namespace Vantor::UI
