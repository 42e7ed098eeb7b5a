#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// Rays from the middle of its rectangle that fade out towards the edge.
class Rays final : public Graphic {
public:
    void Paint(Painter& painter) override;

    int m_Count = 12;
};

} // namespace engine
