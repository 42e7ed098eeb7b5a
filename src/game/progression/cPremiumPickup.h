#pragma once

#include "engine/core/Component.h"

/// The blister pack on the course that shows the character on offer.
class cPremiumPickup final : public engine::Component {
public:
    void UpdatePickup();

    /// Its renderer has two materials: the themed card and the plastic.
    engine::Ref<engine::Object> m_BlisterBox;
    engine::Ref<engine::Object> m_CharacterHolder;

private:
    engine::Ref<engine::Object> m_Character;
};
