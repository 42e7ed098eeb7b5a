/*
 * Fits a canvas to its camera's view and paints the object tree below it. Fit sizes and places the
 * canvas again when the screen size has changed. Paint calls it first, then walks the tree depth
 * first, carrying alpha, greyness and clip down in the painter's state and restoring them on the
 * way up. PaintsAt runs the same walk into a temporary list and tests its triangles, leaving out
 * models. Enabling or disabling a canvas also updates whether a modal one captures the input.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Trail.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipper.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

/// From the camera, in world units: room for any model that stands on the canvas.
constexpr float DISTANCE = 20;

bool IsModel(const Component& component) {
    const std::type_info& type = typeid(component);
    return type == typeid(MeshRenderer) || type == typeid(ParticleSystem) || type == typeid(Trail);
}

bool CoversScreen(const Graphic& graphic, const Painter::State& state) {
    if (state.alpha < 1 || !graphic.IsOpaque() || !graphic.GetRectTransform())
        return false;
    // The centres of the corner pixels: 0.5 and 99.5 on an axis 100 long. A rectangle is convex,
    // so one that holds all four also holds what lies between them.
    const Vec2 low(0.5f);
    const Vec2 high = Screen::Size() - low;
    return std::ranges::all_of(std::array{low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}, [&](Vec2 corner) {
        return state.clip.Contains(corner) && graphic.GetRectTransform()->ContainsScreenPoint(corner);
    });
}

void PaintOwn(Object& object, Painter& painter) {
    bool hasModel = false;
    for (const auto& component : object.Components()) {
        if (!component->IsRunning())
            continue;
        hasModel = hasModel || IsModel(*component);
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !painter.Enter(object))
            continue;
        if (CoversScreen(*graphic, painter.m_State))
            painter.CoverScreen();
        const size_t first = painter.VertexCount();
        graphic->Paint(painter);
        if (painter.m_Notes && painter.VertexCount() > first)
            painter.m_Notes->push_back({graphic, first, painter.VertexCount() - first});
    }
    if (hasModel)
        painter.Models(object);
}

void PaintTree(Object& object, Painter& painter) {
    if (!object.IsActive())
        return;
    const Painter::State inherited = painter.m_State;
    Painter::State& state = painter.m_State;
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>()) {
        // Nested groups multiply: 0.5 inside 0.5 paints at 0.25. Greyness takes the stronger value
        // instead.
        state.alpha *= Clamp01(group->m_Alpha);
        state.greyness = std::max(state.greyness, group->m_Greyness);
    }
    if (state.alpha > 0) {
        PaintOwn(object, painter);
        // Comes after the object's own graphics, so a clipper cuts its children and not itself.
        // Nested clippers intersect, and an empty result skips the children.
        if (object.Get<Clipper>())
            state.clip = state.clip.Intersection(object.Get<RectTransform>()->ScreenRect());
        for (Object* child : object.Children())
            if (!state.clip.IsEmpty())
                PaintTree(*child, painter);
    }
    state = inherited;
}

// The point is inside when it lies on the same side of all three edges. Accepting both signs makes
// the winding irrelevant, and a point on an edge counts.
bool InTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    const auto side = [point](Vec2 from, Vec2 to) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    const float ab = side(a, b), bc = side(b, c), ca = side(c, a);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

} // namespace

Canvas& Canvas::Create(std::string name, Camera& camera, Vec2 referenceResolution) {
    Object& object = Object::Create(std::move(name));
    object.SetLayer(Layers::UI);
    object.Add<RectTransform>();
    auto& canvas = object.Add<Canvas>();
    canvas.m_Camera = camera;
    canvas.m_ReferenceResolution = referenceResolution;
    // Needs the camera and the resolution set first, as a fit is not repeated until the screen
    // size changes.
    canvas.Fit();
    return canvas;
}

void Canvas::Sorted(std::vector<Canvas*>& canvases) {
    canvases = All();
    std::ranges::sort(canvases, [](const Canvas* a, const Canvas* b) { return a->LiesBelow(*b); });
}

Canvas* Canvas::TopModal() {
    Canvas* top = nullptr;
    for (Canvas* canvas : All())
        if (canvas->m_bModal && (!top || !canvas->LiesBelow(*top)))
            top = canvas;
    return top;
}

bool Canvas::LiesBelow(const Canvas& other) const {
    return std::pair(m_SortOrder, m_ShownInFrame) < std::pair(other.m_SortOrder, other.m_ShownInFrame);
}

float Canvas::ScaleFactor() const {
    const Vec2 ratio = Screen::Size() / m_ReferenceResolution;
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
    return m_Camera->WorldToScreen(point);
}

Vec3 Canvas::ScreenToWorld(Vec2 point) const {
    return m_Camera->ScreenToWorld({point, DISTANCE});
}

void Canvas::Fit() {
    // Without a camera the test stops before the exchange, so the size is not recorded as fitted
    // and a later call still does the work.
    if (!m_Camera || std::exchange(m_FittedScreen, Screen::Size()) == Screen::Size())
        return;
    // A 540 by 1200 screen with a 1080 by 1920 reference has ratios 0.5 and 0.625; the smaller
    // gives 1080 by 2400 units.
    const Vec2 size = Screen::Size() / ScaleFactor();
    Object& object = GetObject();
    object.Get<RectTransform>()->SetSizeDelta(size);
    object.SetPosition(m_Camera->GetObject().ToWorld(FORWARD * DISTANCE));
    object.SetRotation(m_Camera->GetObject().Rotation());
    object.SetLocalScale(Vec3(2 * m_Camera->m_OrthoSize / size.y));
}

void Canvas::Paint(Painter& painter) {
    Fit();
    PaintTree(GetObject(), painter);
}

bool Canvas::PaintsAt(Vec2 point) {
    if (!m_Camera)
        return false;
    DrawList list;
    Painter painter(list, Screen::Size().y / (2 * m_Camera->m_OrthoSize));
    Paint(painter);
    const auto seen = [&](std::uint32_t index) { return WorldToScreen(list.vertices[index].position); };
    const auto faint = [&](std::uint32_t index) { return (list.vertices[index].color >> 24) == 0; };
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.kind == DrawList::Kind::MODELS || !batch.clip.Contains(point))
            continue;
        for (size_t i = batch.first; i + 2 < batch.first + batch.count; i += 3) {
            const std::uint32_t a = list.indices[i], b = list.indices[i + 1], c = list.indices[i + 2];
            // Skipped when all three corners have zero alpha, which is the top byte of the colour;
            // one visible corner is enough.
            if (!(faint(a) && faint(b) && faint(c)) && InTriangle(point, seen(a), seen(b), seen(c)))
                return true;
        }
    }
    return false;
}

void Canvas::OnEnable() {
    // Joined and stamped before TopModal runs, as that searches the registered canvases and
    // compares their frames.
    Join();
    m_ShownInFrame = Time::Frame();
    Fit();
    Input::SetCaptured(TopModal() != nullptr);
}

void Canvas::OnDisable() {
    // Left first, so that TopModal cannot find this canvas; another modal one still registered
    // keeps the input captured.
    Leave();
    Input::SetCaptured(TopModal() != nullptr);
}

} // namespace engine
