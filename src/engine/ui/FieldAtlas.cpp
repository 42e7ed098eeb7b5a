/*
 * Rasterises figures into distance fields and packs them in shelves on square pages. A stencil
 * asks for its field on first use and keeps the answer, so later draws only look up where it lies.
 */
#include "engine/ui/FieldAtlas.h"

#include <cmath>
#include <stdexcept>

namespace engine {

const Field& Stencil::GetField() const {
    if (!m_Field)
        m_Field = Service::Get<FieldAtlas>().Add(m_Figure, m_TexelsPerUnit);
    return *m_Field;
}

Field FieldAtlas::Add(const Figure& figure, float texelsPerUnit) {
    const Rect bounds = figure.Bounds();
    const float step = 1 / texelsPerUnit;
    const float reach = REACH * step;
    // A figure 10 units wide at 2 texels per unit takes 20 + 32 + 1 = 53 texels.
    const glm::ivec2 size = glm::ivec2(glm::ceil(bounds.Size() * texelsPerUnit)) + 2 * REACH + 1;
    const glm::ivec2 corner = Reserve(size);

    const Figure::Grid grid{bounds.min - reach, step, size.x, size.y};
    const std::vector<float> distances = figure.Distances(grid, reach);
    Page& page = m_Pages.back();
    auto distance = distances.begin();
    // A distance of `reach` is stored as 0, the edge as 128 and `-reach` as 255.
    for (int y = corner.y; y < corner.y + size.y; ++y)
        for (int x = corner.x; x < corner.x + size.x; ++x)
            page.texels[static_cast<size_t>(y) * SIDE + static_cast<size_t>(x)] =
                static_cast<std::uint8_t>(std::lround((1 - *distance++ / reach) * 127.5f));
    page.written.emplace_back(corner, size);

    // The half puts grid points at texel centres.
    const Vec2 texelOfOrigin = Vec2(corner) + 0.5f - grid.origin * texelsPerUnit;
    return {static_cast<int>(m_Pages.size()) - 1, bounds, reach, texelOfOrigin / float{SIDE}, texelsPerUnit / SIDE};
}

glm::ivec2 FieldAtlas::Reserve(glm::ivec2 size) {
    if (size.x > SIDE || size.y > SIDE)
        throw std::length_error("a figure is too large for the atlas");
    // A full shelf is followed by one that starts below its tallest field.
    if (m_Next.x + size.x > SIDE)
        m_Next = {0, m_Next.y + std::exchange(m_ShelfHeight, 0)};
    // Add writes to the last page, so earlier pages are not filled further.
    if (m_Pages.empty() || m_Next.y + size.y > SIDE) {
        m_Pages.emplace_back();
        m_Next = {0, 0};
        m_ShelfHeight = 0;
    }
    m_ShelfHeight = std::max(m_ShelfHeight, size.y);
    return {std::exchange(m_Next.x, m_Next.x + size.x), m_Next.y};
}

} // namespace engine
