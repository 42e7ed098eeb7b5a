#pragma once

#include "engine/core/Component.h"

/// Hides its button for good once the player has pressed it.
class cFBLikeButton final : public engine::Component {
private:
    void OnEnable() override;
};
