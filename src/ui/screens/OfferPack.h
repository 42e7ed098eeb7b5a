#pragma once

#include "engine/core/Ref.h"

#include <optional>

namespace engine {
class Object;
class Text;
} // namespace engine

/// A blister pack on a page, with the character on offer in it and that character's name above.
class OfferPack {
public:
    /// Its own renderer has two materials: the themed card and the plastic.
    engine::Ref<engine::Object> m_BlisterBox;
    engine::Ref<engine::Object> m_CharacterHolder;
    engine::Ref<engine::Text> m_WindowTitle;

protected:
    /// Builds a model only when the roster index has changed; -1 hides the pack.
    void ShowOffer(int rosterIndex);

private:
    engine::Ref<engine::Object> m_Character;
    std::optional<int> m_CurrentModelIndex;
};
