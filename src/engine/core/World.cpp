/*
 * Takes components from their admission to their callbacks in each frame. `Admit` numbers a
 * component and adds it to the open batch, or awakens it alone if there is none. `Enlist` queues
 * it for its start and, once it has started, for the phases it wants. `RunFrame` merges these
 * queues into sorted lists, calls their members, and leaves removal to `Sweep` at the end, so a
 * list never shrinks while it is being walked.
 */
#include "engine/core/World.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

#include <cxxabi.h>
#include <tuple>

namespace engine {
namespace {

/// Gives a variable another value until the end of the scope.
template <class T>
class Override {
public:
    Override(T& variable, T value) : m_Variable(variable), m_Before(std::exchange(variable, value)) {}
    ~Override() { m_Variable = m_Before; }

private:
    T& m_Variable;
    T m_Before;
};

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence `free`. It is null on failure, and then
    // the raw name serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      free);
    return name ? name.get() : type.name();
}

} // namespace

void World::Build(const std::function<void()>& build) {
    // A nested build adds to the outer batch and leaves the awakening to it.
    if (m_Building) {
        build();
        return;
    }
    Batch batch;
    BuildForScene(0, batch, build);
    Awaken(std::move(batch));
}

void World::BuildForScene(int scene, Batch& batch, const std::function<void()>& build) {
    // Both are put back even if `build` throws; otherwise `m_Building` could go on pointing at a
    // batch that no longer exists.
    const Override building(m_Building, &batch);
    const Override loading(m_LoadingScene, scene);
    build();
}

void World::Awaken(Batch batch) {
    Sort(batch, ExecutionOrder::Stage::CREATE);
    for (const Ref<Component>& component : batch) {
        // The `OnCreate` of an earlier one may have destroyed it.
        if (!component)
            continue;
        component->m_Created = true;
        component->Invoke(&Component::OnCreate);
    }
    // A second pass, so that none becomes ready before the whole batch has been through
    // `OnCreate`.
    for (const Ref<Component>& component : batch) {
        if (!component)
            continue;
        component->m_Ready = true;
        component->RefreshRunning();
    }
}

void World::SwitchToScene(int scene) {
    m_Scene = scene;
    // Walks a copy, because `Destroy` changes `m_Roots`.
    for (Object* root : std::vector(m_Roots))
        if (!root->m_Parent && !root->m_Persistent && root->m_Scene != scene)
            root->Destroy();
}

void World::Admit(Component& component) {
    component.m_Serial = m_NextSerial++;
    // `typeid` sees the derived type only after construction, so a component must be complete when
    // it is admitted.
    component.m_UpdateRank = ExecutionOrder::Rank(ExecutionOrder::Stage::UPDATE, typeid(component));
    if (m_Building)
        m_Building->emplace_back(component);
    else
        Awaken({component});
}

void World::Enlist(Component& component) {
    if (!component.m_Started) {
        m_WaitingToStart.emplace_back(component);
        return;
    }
    for (size_t phase = 0; phase < m_Phases.size(); ++phase) {
        Component::PhaseState& state = component.m_Phases[phase];
        // `listed` keeps a component from joining twice when it is disabled and enabled again
        // before the next sweep.
        if (state.wanted && !std::exchange(state.listed, true))
            m_Phases[phase].joining.push_back(&component);
    }
}

void World::ReportFault(const Component& component, const std::exception& error) {
    Log::Fault("{} on \"{}\": {}", TypeName(typeid(component)), component.GetObject().Name(), error.what());
}

void World::RunFrame() {
    StartWaiting();
    RunPhase(Component::UPDATE, &Component::OnUpdate);
    Get<Scheduler>().Step();
    // What the updates or tasks brought in starts here and can still animate in this frame. After
    // the late update there is no such call, so newcomers wait for the next frame.
    StartWaiting();
    RunPhase(Component::ANIMATE, &Component::OnAnimate);
    StartWaiting();
    RunPhase(Component::LATE_UPDATE, &Component::OnLateUpdate);
    Sweep();
}

void World::Pause(bool paused) {
    Batch all = Object::FindAll<Component>();
    Sort(all, ExecutionOrder::Stage::UPDATE);
    for (const Ref<Component>& listener : all) {
        Component* component = listener.Get();
        if (!component || !component->m_Ready)
            continue;
        // Caught one by one, so that a fault in one component does not keep the others from
        // hearing.
        try {
            component->OnPause(paused);
        } catch (const std::exception& error) {
            ReportFault(*component, error);
        }
    }
}

void World::DestroyAll() {
    // Everything is disabled while all of it still exists. Then the newest goes first, as it leans on the older.
    for (Object* root : std::vector(m_Roots.rbegin(), m_Roots.rend()))
        root->SetActive(false);
    // Looks up the last root anew each time, since destroying one may change the list.
    while (!m_Roots.empty())
        m_Roots.back()->Destroy();
    // Tasks whose owner is gone are not run here but erased, with whatever their calls captured.
    Get<Scheduler>().Step();
    Sweep();
}

bool World::UpdatesBefore(const Component* a, const Component* b) {
    return std::tie(a->m_UpdateRank, a->m_Serial) < std::tie(b->m_UpdateRank, b->m_Serial);
}

void World::Sort(Batch& batch, ExecutionOrder::Stage stage) {
    std::erase_if(batch, [](const Ref<Component>& component) { return !component; });
    if (batch.size() < 2)
        return;
    static std::vector<std::tuple<int, std::uint64_t, Component*>> keyed;
    keyed.clear();
    for (const Ref<Component>& entry : batch) {
        Component& component = *entry;
        keyed.emplace_back(ExecutionOrder::Rank(stage, typeid(component)), component.m_Serial, &component);
    }
    // By rank, then by serial: (0, 7), (0, 3), (-1, 9) become 9, 3, 7. Serials are unique, so the
    // pointers never decide.
    std::ranges::sort(keyed);
    for (size_t i = 0; i < batch.size(); ++i)
        batch[i] = std::get<Component*>(keyed[i]);
}

void World::StartWaiting() {
    while (!m_WaitingToStart.empty()) {
        // `m_Starting` is empty here, so components that an `OnStart` enlists land in a clear
        // queue and get the next round of the loop.
        m_Starting.swap(m_WaitingToStart);
        Sort(m_Starting, ExecutionOrder::Stage::START);
        for (const Ref<Component>& component : m_Starting) {
            // A component may have been queued twice; `m_Started` lets it through once.
            if (!component || !component->m_Running || component->m_Started)
                continue;
            // Must precede `Enlist`, which would otherwise queue it for its start again.
            component->m_Started = true;
            Enlist(*component);
            component->Invoke(&Component::OnStart);
        }
        m_Starting.clear();
    }
}

void World::RunPhase(Component::Phase phase, void (Component::*callback)()) {
    auto& [members, joining] = m_Phases[phase];
    std::ranges::sort(joining, UpdatesBefore);
    // Keeps `members` sorted: among (0, 1), (0, 4), (5, 2), a returning (0, 3) lands second.
    for (Component* component : joining)
        members.insert(std::ranges::upper_bound(members, component, UpdatesBefore), component);
    joining.clear();

    // Whoever enlists during this loop goes to `joining` and is first called in the next frame, so
    // the iterators stay valid.
    for (Component* component : members)
        if (component->m_Running)
            component->Invoke(callback);
}

void World::Sweep() {
    for (size_t phase = 0; phase < m_Phases.size(); ++phase) {
        const auto leaves = [phase](Component* component) {
            Component::PhaseState& state = component->m_Phases[phase];
            state.listed = state.wanted && component->m_Running;
            return !state.listed;
        };
        std::erase_if(m_Phases[phase].members, leaves);
        std::erase_if(m_Phases[phase].joining, leaves);
    }
    // Comes last, as the lists hold plain pointers and the tests above still read each component.
    m_Graveyard.clear();
}

} // namespace engine
