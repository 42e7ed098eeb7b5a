#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Registry.h"

namespace engine {

class Camera;
class Painter;

/// The root of an interface, and its scaler. It stands in the world before an orthographic camera and fills that
/// camera's view; everything below it is drawn in hierarchy order, later siblings on top.
/// The reference resolution always fits: a taller screen gets more canvas units in height, a wider one in width.
class Canvas final : public Component, public Registry<Canvas> {
public:
    /// A new root object on the UI layer, with its rectangle fitted to the screen.
    static Canvas& Create(std::string name, Camera& camera, Vec2 referenceResolution);
    /// The running canvases, from the bottom one to the top one.
    static void Sorted(std::vector<Canvas*>& canvases);
    /// The modal canvas that has the input, if any.
    static Canvas* TopModal();

    Ref<Camera> GetCamera() const { return m_Camera; }
    Vec2 ReferenceResolution() const { return m_ReferenceResolution; }
    /// `Screen` units to one canvas unit.
    float ScaleFactor() const;
    Vec2 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 point) const;
    /// Follows a change of the screen's shape. Runs by itself every frame.
    void Fit();
    /// Paints everything that is active below it.
    void Paint(Painter& painter);
    /// Something of it would be painted at this point of the `Screen` now, however faint: what a player sees on top
    /// of whatever lies below.
    bool PaintsAt(Vec2 point);

    /// A higher one lies on top.
    int m_SortOrder = 0;
    /// While a modal canvas is active it alone gets touches and the back key, even with the event system switched
    /// off, and the game sees neither. Set it before the canvas is first active.
    bool m_bModal = false;
    /// The back key, on the topmost modal canvas.
    Event<> m_OnBack;

private:
    bool LiesBelow(const Canvas& other) const;

    void OnEnable() override;
    void OnUpdate() override { Fit(); }
    void OnDisable() override;

    Ref<Camera> m_Camera;
    Vec2 m_ReferenceResolution{1};
    Vec2 m_FittedScreen{0};
    /// Of two canvases with one sort order, the one shown later lies on top.
    std::int64_t m_ShownInFrame = 0;
};

} // namespace engine
