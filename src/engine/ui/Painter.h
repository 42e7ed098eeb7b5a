#pragma once

#include "engine/math/Color.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Graphic;
class Stencil;
struct Icon;

/// A colour that may change from the top of a shape to its bottom.
struct Shading {
    Shading(Color color) : top(color), bottom(color) {}
    Shading(Color topColor, Color bottomColor) : top(topColor), bottom(bottomColor) {}

    Color top, bottom;
};

/// Turns shapes into triangles whose edges are smooth at the size they will have on the screen. It needs no GL.
class Painter {
public:
    /// What the objects above a graphic impose on it.
    struct State {
        /// In `Screen` space.
        Rect clip;
        float alpha = 1;
        float greyness = 0;
    };

    /// Which vertices of the list one graphic painted.
    struct Note {
        const Graphic* graphic;
        size_t first, count;
    };

    /// Starts with the whole screen to paint on.
    Painter(DrawList& list, float pixelsPerWorldUnit);

    /// Shapes are given in this object's space from now on. False when it is too small to be seen.
    bool Enter(const Object& object);

    /// What comes next hides the whole screen, so all that lies beneath it can be left out.
    void CoverScreen();

    /// `softness` is the width over which the edge fades inward. A `hollow` one lacks what lies between its
    /// corners, for when something opaque will cover that.
    void RoundedRect(const Rect& rect, float radius, const Shading& color, float softness = 0, bool hollow = false);
    void Picture(const Rect& rect, float radius, const std::shared_ptr<const Texture>& texture, Color tint);
    /// `radius` is to the middle of the band; angles are degrees clockwise from straight up.
    void Arc(Vec2 centre, float radius, float thickness, float from, float to, Color color);
    /// A narrow triangle that fades from its tip to its far side, which is `halfWidth` to either side of `end`.
    void Beam(Vec2 tip, Vec2 end, float halfWidth, Color color);
    /// A figure with its origin at `origin`, thickened by `grow`.
    void Stamp(const Stencil& stencil, Vec2 origin, float scale, const Shading& color, float grow = 0);
    void DrawIcon(const Icon& icon, Vec2 centre, float scale, Color tint);
    void DrawSilhouette(const Icon& icon, Vec2 centre, float scale, Color color, float grow);
    /// Has the object's models and particles drawn at this point of the order.
    void Models(Object& object);

    size_t VertexCount() const { return m_List.vertices.size(); }

    State m_State;
    /// When set, each graphic that paints something is noted here, in the order of painting: for the tools that
    /// look at what reached the screen.
    std::vector<Note>* m_Notes = nullptr;

private:
    using Vertex = DrawList::Vertex;
    using Kind = DrawList::Kind;

    void Use(Kind kind, int page = 0, const std::shared_ptr<const Texture>& picture = nullptr);
    void UseShapes(float area);
    void NineSlice(const Rect& rect, float radius, const Shading& color, float softness, bool hollow);
    /// Answers the vertex's index.
    std::uint32_t Add(Vec2 point, Color color, Vertex vertex);
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Two neighbours, then the two that face them.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    DrawList& m_List;
    float m_PixelsPerWorldUnit;
    Mat4 m_Transform{1};
    /// The width over which a crisp edge fades, in the object's units.
    float m_Feather = 1;
};

} // namespace engine
