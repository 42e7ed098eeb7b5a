/*
 * Checks in which order a back press reaches its listeners, and under which flags and services the
 * conditional components leave their object shown. The listeners write letters into one log, so a
 * single string holds the whole course of several presses; the components are judged by whether
 * their object is still active.
 */
#include "framework/ui/cUIBackButtonManager.h"

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "framework/ui/cDisableOnDevice.h"
#include "framework/ui/cDisableRemote.h"
#include "framework/ui/cDisableWithoutNativeSocial.h"
#include "game/flow/cTweakablesManager.h"
#include "support/GameTest.h"

using namespace engine;
using namespace Vantor::UI;
using BackKeyTest = EngineTest;
using ConditionalWidgetTest = GameTest;

namespace {

// Leaves the manager while it is being asked, so the manager must cope with its list changing in
// the middle of a press.
struct Listener final : Component, IUIBackButtonListener {
    Listener(std::string& log, char letter, bool consumes) : log(log), letter(letter), consumes(consumes) {}

    // Registration happens on enabling, so the order of the Add calls is the order of age.
    void OnEnable() override { RegisterBackButton(); }
    void RegisterBackButton() override { cUIBackButtonManager::m_Instance->RegisterBackButton(this); }
    void DeregisterBackButton() override { cUIBackButtonManager::m_Instance->DeRegisterBackButton(this); }
    bool BackButtonPressed() override {
        log += letter;
        DeregisterBackButton();
        return consumes;
    }

    std::string& log;
    char letter;
    bool consumes;
};

/// Whether an object stays shown with a `T` on it that has these flags set.
template <class T>
bool StaysWith(std::initializer_list<bool T::*> flags) {
    Object& widget = Object::Create("Widget");
    // The component and its flags are set up in one go, so that it does not decide before the
    // flags are there.
    BuildTogether([&] {
        T& condition = widget.Add<T>();
        for (const auto flag : flags)
            condition.*flag = true;
    });
    return widget.IsActive();
}

} // namespace

TEST_F(BackKeyTest, TheNewestListenersAreAskedUntilOneConsumesThePress) {
    Object& object = Object::Create("BackKey");
    object.Add<cUIBackButtonManager>();
    std::string log;
    cUIBackButtonManager::OnBackButtonPressed.Add(this, [&] { log += '.'; });
    object.Add<Listener>(log, 'a', false);
    object.Add<Listener>(log, 'b', true);
    object.Add<Listener>(log, 'c', false);
    // Destroyed at once, so its letter must never appear although it was the newest and would
    // consume the press.
    object.Add<Listener>(log, 'd', true).Destroy();

    const Ref<Object> second = Object::Create("Second");
    second->Add<cUIBackButtonManager>();
    // A second manager does not stay: its object is gone and the first keeps its listeners.
    EXPECT_FALSE(second);

    for (int press = 0; press < 3; ++press) {
        Input::PressBack();
        RunFrames(3);
    }
    // The first press asks c, then b, which consumes it; the second reaches a; the third finds
    // nobody. The dot shows that the event follows each press, consumed or not.
    EXPECT_EQ(log, "cb.a..");
}

TEST_F(ConditionalWidgetTest, StaysOnlyWhereItsServiceDeviceOrFlagIs) {
    using Services = cDisableWithoutNativeSocial;
    EXPECT_TRUE(StaysWith<Services>({}));
    EXPECT_FALSE(StaysWith({&Services::m_DisableWithoutAny}));

    // From here on the launched game has Google Play but no Game Center, so a condition on any
    // service is now met.
    Launch();
    EXPECT_TRUE(StaysWith({&Services::m_DisableWithoutAny, &Services::m_DisableWithoutGooglePlay}));
    // One unmet condition is enough to hide the object, even if another is met.
    EXPECT_FALSE(StaysWith({&Services::m_DisableWithoutGameCenter, &Services::m_DisableWithoutGooglePlay}));
    EXPECT_TRUE(StaysWith({&cDisableOnDevice::m_DisableOniOS}));
    EXPECT_FALSE(StaysWith({&cDisableOnDevice::m_DisableOnStoreBuild}));

    EXPECT_FALSE(StaysWith<Vantor::cDisableRemote>({}));
    // The remote switch is off until set here, and a component added afterwards follows the new
    // value.
    Hub()->m_TweakablesManager->m_ShowVQButton = true;
    EXPECT_TRUE(StaysWith<Vantor::cDisableRemote>({}));
}
