#pragma once

#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "framework/app/VantApp.h"
#include "platform/device/DeviceOverlays.h"
#include "support/EngineTest.h"

/// A test of the framework without the game: a scene of the app object and whatever the test adds.
class ServicesTest : public EngineTest {
protected:
    using enum platform::eOverlayButton;

    /// Loads the scene, as a launch of that build would, and runs its first frame.
    void Launch(
        const engine::Scenes::Step& addComponents = [] {}, int build = 100) {
        const auto addApp = [build] {
            engine::Object::Create(Vantor::VantApp::OBJECT_NAME).Add<Vantor::VantApp>().m_VersionXML =
                "<Version><P4>" + std::to_string(build) + "</P4></Version>";
        };
        engine::Scenes::Register("Services", {addApp, addComponents});
        engine::Scenes::Load("Services");
        RunFrames();
    }

    static Vantor::VantApp& App() { return *Vantor::VantApp::m_Instance; }
    static platform::DeviceOverlays& Overlays() { return platform::DeviceOverlays::Get(); }
};
