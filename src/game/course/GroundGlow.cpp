/*
 * Blends a tile's two colours between a dark and a bright pair and gives them to its renderer as a
 * property block.
 */
#include "game/course/GroundGlow.h"

#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

constexpr Color m_OriginalTopColor = Color::FromBytes(5, 24, 28);
constexpr Color m_OriginalBottomColor = Color::FromBytes(10, 53, 61);
constexpr Color m_HighlightedTopColor = Color::FromBytes(0, 91, 110);
constexpr Color m_HighlightedBottomColor = Color::FromBytes(99, 255, 242);

} // namespace

void GroundGlow::Apply(MeshRenderer& tile, float amount) {
    // Kept between calls, so that lighting a tile allocates nothing.
    static PropertyBlock colors;
    // Both colours are set on every call, so the shared block carries nothing over from the tile
    // before.
    colors.SetColor("_Top", Lerp(m_OriginalTopColor, m_HighlightedTopColor, amount));
    colors.SetColor("_Bottom", Lerp(m_OriginalBottomColor, m_HighlightedBottomColor, amount));
    tile.SetPropertyBlock(colors);
}
