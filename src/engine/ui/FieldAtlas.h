#pragma once

#include "engine/core/Service.h"
#include "engine/ui/Figure.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// Where a figure's distance field lies in the atlas. Lengths are in the figure's own units.
struct Field {
    int page = 0;
    /// Of the figure itself; the field reaches `reach` beyond.
    Rect bounds;
    float reach = 0;
    Vec2 uvOfOrigin{0};
    float uvPerUnit = 0;
};

/// A figure that gets its field when it is first drawn.
class Stencil {
public:
    Stencil() = default;
    Stencil(Figure figure, float texelsPerUnit) : m_Figure(std::move(figure)), m_TexelsPerUnit(texelsPerUnit) {}

    bool IsEmpty() const { return m_Figure.IsEmpty(); }
    const Field& GetField() const;

private:
    Figure m_Figure;
    float m_TexelsPerUnit = 1;
    mutable std::optional<Field> m_Field;
};

/// Pages of distance fields, from which letters and icons are drawn sharp at any size and with any outline.
/// A texel is 0 far outside a figure, a half on its edge and 1 deep inside.
class FieldAtlas final : public Service {
public:
    static constexpr int SIDE = 2048;
    /// How many texels a field reaches to either side of an edge.
    static constexpr int REACH = 16;

    struct Page {
        /// Only what is written is ever read, so the rest is left untouched and takes no memory.
        std::unique_ptr<std::uint8_t[]> texels = std::make_unique_for_overwrite<std::uint8_t[]>(size_t{SIDE} * SIDE);
        /// The areas written so far, in order, as x, y, width and height: a copy of the page catches up from these.
        std::vector<glm::ivec4> written;
    };

    Field Add(const Figure& figure, float texelsPerUnit);
    const std::vector<Page>& Pages() const { return m_Pages; }

private:
    /// Finds room on the last page, or on a new one.
    glm::ivec2 Reserve(glm::ivec2 size);

    std::vector<Page> m_Pages;
    glm::ivec2 m_Next{0};
    int m_ShelfHeight = 0;
};

} // namespace engine
