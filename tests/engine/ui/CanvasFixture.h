/*
 * Gives interface tests a camera, a canvas with an event system, and a finger that taps and drags
 * in canvas units. Drag turns each point into Screen units with OnScreen and runs a frame after
 * every step, so the interface sees press, moves and release in separate frames.
 */
#pragma once

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

/// A canvas of 540 x 960 units, each of them two `Screen` units, with an event system.
class CanvasFixture : public EngineTest {
protected:
    CanvasFixture() { Root().Add<engine::EventSystem>(); }

    engine::Canvas& AddCanvas() { return engine::Canvas::Create("Canvas", m_Camera, {540, 960}); }
    engine::Object& Root() const { return m_Canvas.GetObject(); }

    template <class T>
    static T& Add(engine::Object& parent, const engine::Layout& layout) {
        return engine::RectTransform::Create("Child", parent, layout).GetObject().Add<T>();
    }

    /// From canvas units about the middle.
    static engine::Vec2 OnScreen(engine::Vec2 point) { return engine::Screen::Size() / 2.0f + point * 2.0f; }

    // With 10 frames, a drag of 300 units moves 30 at a time. With none the loop is skipped, so
    // nothing is divided by zero and the finger is pressed and released.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10) {
        engine::Input::Press(OnScreen(from));
        RunFrames();
        for (int frame = 1; frame <= frames; ++frame) {
            engine::Input::Move(OnScreen(engine::Lerp(from, to, static_cast<float>(frame) / frames)));
            RunFrames();
        }
        engine::Input::Release(OnScreen(to));
        RunFrames();
    }

    void Tap(engine::Vec2 point) { Drag(point, point, 0); }

    engine::Camera& m_Camera = engine::Object::Create("Camera").Add<engine::Camera>();
    // Has to follow m_Camera, which AddCanvas uses.
    engine::Canvas& m_Canvas = AddCanvas();
};

#define EXPECT_AT(point, wantedX, wantedY)                                                                             \
    EXPECT_LT(glm::distance(engine::Vec2(point), engine::Vec2(wantedX, wantedY)), 0.05f)                               \
        << (point).x << ", " << (point).y
