#include "game/course/GroundGlow.h"

#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

constexpr Color UNLIT_TOP = Color::FromBytes(5, 24, 28);
constexpr Color UNLIT_BOTTOM = Color::FromBytes(10, 53, 61);
constexpr Color LIT_TOP = Color::FromBytes(0, 91, 110);
constexpr Color LIT_BOTTOM = Color::FromBytes(99, 255, 242);

} // namespace

void GroundGlow::Apply(MeshRenderer& tile, float amount) {
    // Kept between calls, so that lighting a tile allocates nothing.
    static PropertyBlock colors;
    colors.SetColor("_Top", Lerp(UNLIT_TOP, LIT_TOP, amount));
    colors.SetColor("_Bottom", Lerp(UNLIT_BOTTOM, LIT_BOTTOM, amount));
    tile.SetPropertyBlock(colors);
}
