#include "framework/ui/cUIBackButtonManager.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace Vantor::UI;
using BackKeyTest = EngineTest;

namespace {

struct Listener final : Component, IUIBackButtonListener {
    Listener(std::string& log, char letter, bool consumes) : log(log), letter(letter), consumes(consumes) {}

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

} // namespace

TEST_F(BackKeyTest, TheNewestListenersAreAskedUntilOneConsumesThePress) {
    Object& object = Object::Create("BackKey");
    object.Add<cUIBackButtonManager>();
    std::string log;
    cUIBackButtonManager::OnBackButtonPressed.Add(this, [&] { log += '.'; });
    object.Add<Listener>(log, 'a', false);
    object.Add<Listener>(log, 'b', true);
    object.Add<Listener>(log, 'c', false);
    object.Add<Listener>(log, 'd', true).Destroy();

    const Ref<Object> second = Object::Create("Second");
    second->Add<cUIBackButtonManager>();
    EXPECT_FALSE(second);

    for (int press = 0; press < 3; ++press) {
        Input::PressBack();
        RunFrames(3);
    }
    EXPECT_EQ(log, "cb.a..");
}
