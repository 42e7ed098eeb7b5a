#pragma once

#include "engine/core/Registry.h"
#include "engine/text/Text.h"

namespace engine {

/// A text in the scene, outside any canvas, drawn by the cameras that see its layer. It lies in its object's xy
/// plane and reads from -z; the font size is in that object's units. It needs no rectangle.
class WorldText final : public Text, public Registry<WorldText> {
public:
    /// Nothing in the scene hides it.
    bool m_bOnTop = false;

private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

} // namespace engine
