#pragma once

#include "engine/core/Component.h"

/// Shows the title's gift button exactly while a gift is ready. It sits on another object than the button.
class cFreeGiftButtonDisplay final : public engine::Component {
public:
    engine::Ref<engine::Object> m_Button;

private:
    void OnUpdate() override;
};
