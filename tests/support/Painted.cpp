/*
 * Paints a canvas into a draw list of its own and reads back what each graphic contributed. Paint
 * does this afresh for every question, and the public functions filter its marks by graphic type
 * and by the object asked about. The whole canvas is painted even for a small part of it, so the
 * object must lie on one, or Paint throws.
 */
#include "support/Painted.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ring.h"

using namespace engine;

namespace painted {
namespace {

/// One graphic's part of a painting: the triangles it drew that are not wholly transparent.
struct Mark {
    const Graphic* graphic;
    /// Where each triangle's three vertices begin in the list's indices.
    std::vector<size_t> triangles;
};

struct Painting {
    DrawList list;
    std::vector<Mark> marks;

    // The triangle is a position in the index list, as Mark stores it, not a running number of
    // triangles.
    Vec3 Corner(size_t triangle, size_t corner) const {
        return list.vertices[list.indices[triangle + corner]].position;
    }
};

/// Paints the whole canvas that the object lies on, as a frame would, and gives each triangle to the graphic whose
/// vertices it joins, as the screen sees them: what is drawn wholly transparent is not there.
Painting Paint(const Object& within) {
    Painting painting;
    const Ref<Canvas> canvas = within.GetInParents<Canvas>();
    if (!canvas)
        throw std::logic_error(within.Name() + " lies on no canvas");
    std::vector<Painter::Note> notes;
    // The orthographic size is half the height of the view, so this is pixels per unit: 1000
    // pixels at a size of 5 give 100.
    Painter painter(painting.list, Screen::Size().y / (2 * canvas->GetCamera()->m_OrthoSize));
    painter.m_Notes = &notes;
    canvas->Paint(painter);

    // There is one mark for each note, even if it stays empty, so that a note's position also
    // finds its mark below. The empty ones may go only after all triangles are given out.
    for (const Painter::Note& note : notes)
        painting.marks.push_back({note.graphic, {}});
    const DrawList& list = painting.list;
    // Alpha is the top byte of the colour. A triangle is left out only if all three corners have
    // none, since one visible corner already shows.
    const auto faint = [&](std::uint32_t index) { return (list.vertices[index].color >> 24) == 0; };
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.kind == DrawList::Kind::MODELS)
            continue;
        for (size_t i = batch.first; i + 2 < batch.first + batch.count; i += 3) {
            const std::uint32_t a = list.indices[i];
            if (faint(a) && faint(list.indices[i + 1]) && faint(list.indices[i + 2]))
                continue;
            // Finds the last note that begins at or before the vertex, which needs the notes in
            // order of their first vertex. With notes of 4 vertices from 0 and 8 from 4, vertex 5
            // falls to the second, as 5 < 12. A vertex past the end of its note belongs to no
            // graphic.
            const auto after = std::ranges::upper_bound(notes, size_t{a}, {}, &Painter::Note::first);
            if (after != notes.begin() && a < (after - 1)->first + (after - 1)->count)
                painting.marks[static_cast<size_t>(after - 1 - notes.begin())].triangles.push_back(i);
        }
    }
    std::erase_if(painting.marks, [](const Mark& mark) { return mark.triangles.empty(); });
    return painting;
}

} // namespace

std::vector<std::string> Texts(const Object& within) {
    std::vector<std::string> texts;
    for (const Mark& mark : Paint(within).marks)
        if (const auto* text = dynamic_cast<const Text*>(mark.graphic); text && text->GetObject().IsWithin(within))
            texts.push_back(text->GetText());
    return texts;
}

std::vector<std::string> IconNames(const Object& within) {
    std::vector<std::string> names;
    for (const Mark& mark : Paint(within).marks)
        if (const auto* image = dynamic_cast<const Image*>(mark.graphic);
            image && image->GetIcon() && !image->GetTexture() && image->GetObject().IsWithin(within))
            for (const auto& [name, icon] : Icons::All())
                if (&icon == image->GetIcon())
                    names.push_back(name);
    return names;
}

bool Shows(const Object& within) {
    return std::ranges::any_of(Paint(within).marks,
                               [&](const Mark& mark) { return mark.graphic->GetObject().IsWithin(within); });
}

std::optional<Arc> ArcOf(const Ring& ring) {
    const Painting painting = Paint(ring.GetObject());
    const auto mark = std::ranges::find(painting.marks, &ring, &Mark::graphic);
    if (mark == painting.marks.end())
        return std::nullopt;

    // Each triangle covers the angles between its corners; together they may leave gaps.
    const Mat4 toRing = glm::inverse(ring.GetObject().WorldMatrix());
    // Corners are measured in the ring's own space, so turning or scaling the object does not
    // change the angles.
    const Vec2 centre = ring.GetObject().Get<RectTransform>()->LocalRect().Centre();
    std::vector<Arc> pieces;
    for (const size_t triangle : mark->triangles) {
        // The range starts inside out, so the first corner sets both ends.
        Arc piece{180, -180};
        for (size_t corner = 0; corner < 3; ++corner) {
            const Vec2 offset = Vec2(toRing * Vec4(painting.Corner(triangle, corner), 1)) - centre;
            // With x before y the angle runs clockwise from straight up: an offset of (1, 0) gives
            // 90 degrees.
            const float angle = glm::degrees(std::atan2(offset.x, offset.y));
            piece = {std::min(piece.from, angle), std::max(piece.to, angle)};
        }
        pieces.push_back(piece);
    }
    std::ranges::sort(pieces, {}, &Arc::from);

    // Neighbouring triangles share their corners, up to rounding.
    constexpr float JOIN = 1e-3f;
    // Sorted pieces of -30 to 0, 0 to 40 and 90 to 100 grow the run to -30 to 40, then start a new
    // one at 90, and the first is returned. The larger end is kept because a piece may lie wholly
    // inside the run.
    Arc longest = pieces.front(), run = longest;
    for (const Arc& piece : pieces) {
        run = piece.from <= run.to + JOIN ? Arc{run.from, std::max(run.to, piece.to)} : piece;
        if (run.to - run.from > longest.to - longest.from)
            longest = run;
    }
    return longest;
}

} // namespace painted
