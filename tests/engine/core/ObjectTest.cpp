/*
 * Checks the life of objects and components by reading a diary that witnesses write, one entry for
 * each callback. A test sets up a scene, runs frames and compares the text, so the order of
 * callbacks counts as much as their presence. Further tests cover references, events, scene
 * loading, transforms, rays and messages, where the results are read directly.
 */
#include "engine/core/BoxCollider.h"
#include "engine/core/Event.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Messages.h"
#include "engine/core/Scenes.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Writes down every callback, and can be told to do something in one.
class Witness : public Component {
public:
    explicit Witness(std::string& diary) : m_Diary(diary) {}

    std::map<std::string, std::function<void()>> m_On;

private:
    // The entry is written before the action runs, so whatever the action sets off comes after it
    // in the diary.
    void Note(const std::string& callback) {
        m_Diary += GetObject().Name() + "." + callback + " ";
        if (m_On.contains(callback))
            m_On[callback]();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnDestroy() override { Note("destroy"); }

    std::string& m_Diary;
};

// A type of its own, because execution order is set by type; plain witnesses keep the default.
class EarlyWitness final : public Witness {
    using Witness::Witness;
};

class Objects : public EngineTest {
protected:
    // Shutting the engine down can still call witnesses, which write to m_Diary. That member is
    // gone before the base class would release the engine, so it is released here first.
    ~Objects() override { m_Engine.reset(); }

    Witness& Watch(const char* name, Ref<Object> parent = nullptr) {
        return Object::Create(name, parent).Add<Witness>(m_Diary);
    }
    // Empties the diary as well, so the next reading holds just what happened since.
    std::string Read() { return std::exchange(m_Diary, ""); }

    std::string m_Diary;
};

// The whole template is created before its first part is enabled, and b, switched off while it was
// built, is created but not enabled.
TEST_F(Objects, ComponentsLiveInOrder) {
    Object& a = Template("a", [this](Object& object) {
                    object.Add<Witness>(m_Diary);
                    Watch("b", object).GetObject().SetActive(false);
                    Watch("c", object);
                }).Instantiate();
    EXPECT_EQ(Read(), "a.create b.create c.create a.enable c.enable ");
    RunFrames();
    EXPECT_EQ(Read(), "a.start c.start a.update c.update a.late c.late ");

    a.Child(0).SetActive(true);
    a.Child(1).SetActive(false);
    // A time scale of 0 does not stop the callbacks. Having been enabled since the last frame, b
    // starts before the updates of this one.
    Time::SetScale(0);
    RunFrames();
    EXPECT_EQ(Read(), "b.enable c.disable b.start a.update b.update a.late b.late ");

    m_Engine->SetPaused(true);
    // Pausing again is no change, so it is not reported. c is inactive and hears nothing of the
    // pause, but is still told of its destruction.
    m_Engine->SetPaused(true);
    a.Destroy();
    EXPECT_EQ(Read(), "a.pause b.pause a.disable b.disable a.destroy b.destroy c.destroy ");
}

// The first place in CREATE also applies to enabling, and the one in UPDATE to the late update,
// while START puts e last.
TEST_F(Objects, EachStageHasItsOwnOrder) {
    ExecutionOrder::First<EarlyWitness>(ExecutionOrder::Stage::CREATE);
    ExecutionOrder::Last<EarlyWitness>(ExecutionOrder::Stage::START);
    ExecutionOrder::First<EarlyWitness>(ExecutionOrder::Stage::UPDATE);
    // Built one by one, a would be created before e existed; together they are sorted first.
    BuildTogether([this] {
        Watch("a");
        Object::Create("e").Add<EarlyWitness>(m_Diary);
        Watch("b");
    });
    RunFrames();
    EXPECT_EQ(Read(), "e.create a.create b.create e.enable a.enable b.enable a.start b.start e.start "
                      "e.update a.update b.update e.late a.late b.late ");
}

TEST_F(Objects, AReferenceToTheDestroyedIsEmptyAndUsingItIsAFault) {
    const Ref<Witness> doomed = Watch("doomed");
    Object& object = doomed->GetObject();
    object.Destroy();
    // A second destruction of the same object must do no harm.
    object.Destroy();
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(Ref<Object>(object));
    RunFrames();

    // The newcomers reuse what the destroyed ones left behind.
    Watch("user").m_On["update"] = [doomed] { doomed->SetEnabled(true); };
    // A reused place must not bring the old reference back to life, so it is tested again after
    // this.
    Watch("next");
    RunFrames();
    EXPECT_FALSE(doomed);
    // The fault names the object whose callback failed, and the frame goes on: "next" still
    // updates, and "user" itself has its late update.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("\"user\"")));
    EXPECT_THAT(Read(), HasSubstr("user.update next.update user.late"));
}

// During its own update a destroys c, toggles d, creates an object and destroys itself. c takes
// its parent b along from its destroy callback, and is not told a second time. d keeps its place
// in the running frame, while the new object starts and has a late update but gets its first
// update a frame later.
TEST_F(Objects, TheSceneCanChangeDuringAFrame) {
    Witness& a = Watch("a");
    Witness& b = Watch("b");
    Witness& c = Watch("c", b.GetObject());
    Witness& d = Watch("d");
    c.m_On["destroy"] = [&] { b.GetObject().Destroy(); };
    RunFrames();
    // Discards the entries of the first frame, which brought everyone past their start.
    Read();

    a.m_On["update"] = [&] {
        c.GetObject().Destroy();
        d.SetEnabled(false);
        d.SetEnabled(true);
        Watch("new");
        a.Destroy();
    };
    RunFrames(2);
    EXPECT_EQ(Read(), "a.update c.disable c.destroy b.disable b.destroy d.disable d.enable new.create new.enable "
                      "a.disable a.destroy d.update new.start d.late new.late d.update new.update d.late new.late ");
}

// The first handler removes itself and the second, then adds a new one for the same owner. In that
// raise the removed handler is no longer called and the new one not yet, while the third still is.
TEST_F(Objects, AnEventCanChangeWhileItIsRaised) {
    Event<int> event;
    const Referable first, second;
    auto third = std::make_unique<Referable>();
    std::string calls;
    event.Add(first, [&](int) {
        calls += "first ";
        event.Remove(&first);
        event.Remove(&second);
        event.Add(second, [&](int value) { calls += std::to_string(value); });
    });
    event.Add(second, [&](int) { calls += "second "; });
    event.Add(*third, [&](int) { calls += "third "; });

    event.Raise(1);
    // The death of its owner removes the handler, so the second raise reaches just the new one,
    // which writes the 2.
    third.reset();
    event.Raise(2);
    EXPECT_EQ(calls, "first third 2");
}

TEST_F(Objects, ASceneTakesOverOnlyWhenItIsWhole) {
    const Ref<Object> old = Object::Create("old");
    const Ref<Object> lasting = Object::Create("lasting");
    lasting->KeepAcrossScenes();
    // The scene is built in two steps, and the second finds the object that the first has made.
    Scenes::Register("Next", {[this] { Watch("a"); }, [this] { Watch("b", Object::Find("a")); }});

    const auto load = Scenes::LoadAsync("Next");
    RunFrames(2);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(old);
    // Both steps may have run by now, but no callback has come while the old scene stands.
    EXPECT_EQ(Read(), "");

    RunFrames();
    EXPECT_TRUE(load->done);
    EXPECT_FALSE(old);
    EXPECT_TRUE(lasting);
    // Callbacks follow the order of a template, all creation before enabling, and the start comes
    // within the same frame.
    EXPECT_THAT(Read(), testing::StartsWith("a.create b.create a.enable b.enable a.start"));
}

// The child's (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and moved by (1, 2, 3), which
// gives (3, 2, 3).
TEST_F(Objects, ReparentingKeepsWhatItIsAskedTo) {
    Object& parent = Object::Create("parent");
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalEuler({0, 90, 0});
    parent.SetLocalScale(Vec3(2));
    Object& child = Object::Create("child");
    child.SetLocalPosition({0, 0, 1});

    child.SetParent(parent, Keep::LOCAL);
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 2, 3)), 1e-5f);
    child.SetParent(nullptr);
    // The parent moves while the child is detached, so the child stays at (3, 2, 3) only if
    // attaching it again recomputes its local values.
    parent.SetLocalPosition(Vec3(0));
    child.SetParent(parent);
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 2, 3)), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), RIGHT), 1e-5f);
    EXPECT_EQ(child.WorldScale(), Vec3(2));
    // An object cannot go below its own child, as that would close a circle.
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

TEST_F(Objects, ARayFindsTheNearestBoxOfItsLayers) {
    // The places are out of order, so the nearest box cannot be found just by being created first
    // or last.
    for (const int place : {0, 9, 3, 6}) {
        Object& box = Object::Create(std::to_string(place));
        box.SetLocalPosition(FORWARD * static_cast<float>(place));
        box.SetLayer(place == 3 ? 1 : 0);
        box.Add<BoxCollider>();
    }
    // The ray starts at the origin, inside the box at 0, and does not hit that one. The near face
    // of the box at 3 is half a unit closer, at 2.5, which also puts it beyond the reach of 2
    // tried below.
    EXPECT_FLOAT_EQ(Raycast({}).value().distance, 2.5f);
    // The mask leaves out layer 1, where the box at 3 is, so the ray goes on to the one at 6.
    EXPECT_EQ(Raycast({}, 20, Layers::MaskOf(0)).value().object->Name(), "6");
    EXPECT_FALSE(Raycast({}, 2));
    Object::Find("3")->SetActive(false);
    EXPECT_EQ(Raycast({}).value().object->Name(), "6");
}

// Send delivers at once and answers whether someone was there to receive it. Post waits for the
// frame, so "later" comes second although it was posted first.
TEST_F(Objects, APostedMessageArrivesWithTheNextFrame) {
    std::string heard;
    Messages::Register(Watch("App"), "onNews", [&](const std::string& text) { heard += text; });
    Messages::Post("App", "onNews", "later");
    EXPECT_TRUE(Messages::Send("App", "onNews", "now "));
    EXPECT_FALSE(Messages::Send("Other", "onNews", "never"));
    RunFrames();
    EXPECT_EQ(heard, "now later");
}

} // namespace
