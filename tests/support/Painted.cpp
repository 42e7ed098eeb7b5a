#include "support/Painted.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ring.h"

using namespace engine;

namespace painted {
namespace {

struct Painting {
    DrawList list;
    std::vector<Painter::Note> notes;
};

/// Paints the whole canvas that the object lies on, as a frame would.
Painting Paint(const Object& within) {
    Painting painting;
    const Ref<Canvas> canvas = within.GetInParents<Canvas>();
    if (!canvas)
        throw std::logic_error(within.Name() + " lies on no canvas");
    Painter painter(painting.list, Screen::Size().y / (2 * canvas->GetCamera()->m_OrthoSize));
    painter.m_Notes = &painting.notes;
    canvas->Paint(painter);
    return painting;
}

} // namespace

std::vector<std::string> Texts(const Object& within) {
    std::vector<std::string> texts;
    for (const Painter::Note& note : Paint(within).notes)
        if (const auto* text = dynamic_cast<const Text*>(note.graphic); text && text->GetObject().IsWithin(within))
            texts.push_back(text->GetText());
    return texts;
}

bool Shows(const Object& within) {
    const Painting painting = Paint(within);
    return std::ranges::any_of(painting.notes,
                               [&](const Painter::Note& note) { return note.graphic->GetObject().IsWithin(within); });
}

std::optional<Arc> ArcOf(const Ring& ring) {
    const Painting painting = Paint(ring.GetObject());
    const auto note = std::ranges::find(painting.notes, &ring, &Painter::Note::graphic);
    if (note == painting.notes.end())
        return std::nullopt;
    const Mat4 toRing = glm::inverse(ring.GetObject().WorldMatrix());
    const Vec2 centre = ring.GetObject().Get<RectTransform>()->LocalRect().Centre();
    std::optional<Arc> arc;
    for (size_t i = note->first; i < note->first + note->count; ++i) {
        const Vec2 offset = Vec2(toRing * Vec4(painting.list.vertices[i].position, 1)) - centre;
        const float angle = glm::degrees(std::atan2(offset.x, offset.y));
        arc = arc ? Arc{std::min(arc->from, angle), std::max(arc->to, angle)} : Arc{angle, angle};
    }
    return arc;
}

} // namespace painted
