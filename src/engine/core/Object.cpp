/*
 * Keeps the tree of objects and the state that follows from it: who holds whom, which objects are
 * active and which components must hear of a change. Siblings picks the list that holds an object
 * by its current parent, so each move takes the object out before the parent changes and puts it
 * in after. Activity flows down from parent to child, and destroyed objects and components are
 * handed to World for burial.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

#include <stdexcept>

namespace engine {

Object& Object::Create(std::string name, Ref<Object> parent) {
    auto* object = new Object(std::move(name));
    object->m_Scene = Service::Get<World>().SceneOfNewObjects();
    if (parent) {
        object->m_Parent = parent.Get();
        object->m_Layer = parent->m_Layer;
        object->m_Active = parent->m_Active;
    }
    object->Siblings().push_back(object);
    return *object;
}

void Object::Destroy() {
    if (m_Destroyed)
        return;
    // The mark makes RefreshActive switch the whole branch off, so it is inactive before any part
    // of it is taken down.
    m_Destroyed = true;
    RefreshActive();
    Dismantle();
}

void Object::Dismantle() {
    m_Destroyed = true;
    // Callbacks may destroy or add more while this runs, so both loops go by a copy and repeat.
    for (bool more = true; more;) {
        more = false;
        for (const Ref<Component>& component : GetAll<Component>()) {
            if (component && !component->m_Destroyed) {
                component->Destroy();
                more = true;
            }
        }
        for (Object* child : std::vector(m_Children)) {
            // An earlier callback may have moved this child to another parent or destroyed it
            // since the copy was made.
            if (child->m_Parent == this && !child->m_Destroyed) {
                child->Dismantle();
                more = true;
            }
        }
    }
    Expire();
    // The children are gone by now, and the parent's list must lose this pointer before World
    // takes ownership.
    std::erase(Siblings(), this);
    Service::Get<World>().Bury(std::unique_ptr<Referable>(this));
}

void Object::KeepAcrossScenes() {
    if (m_Parent)
        m_Parent->KeepAcrossScenes();
    else
        m_Persistent = true;
}

void Object::SetActive(bool active) {
    m_ActiveSelf = active;
    RefreshActive();
}

void Object::RefreshActive() {
    if (m_Active == (m_ActiveSelf && !m_Destroyed && (!m_Parent || m_Parent->m_Active)))
        return;
    // The whole branch changes before any callback sees it. Callbacks may come back here, so the list is a stack.
    static std::vector<Component*> affected;
    // Each call works on its own stretch. If this one holds entries 0 to 2, a nested call appends
    // from 3 on and cuts the list back to 3 when done. Indices are used because such growth may
    // move the elements.
    const size_t first = affected.size();
    SpreadActive(affected);
    const size_t end = affected.size();
    for (size_t i = first; i < end; ++i)
        affected[i]->RefreshRunning();
    affected.resize(first);
}

void Object::SpreadActive(std::vector<Component*>& affected) {
    const bool active = m_ActiveSelf && !m_Destroyed && (!m_Parent || m_Parent->m_Active);
    // A child that is switched off itself stays inactive either way, so the walk stops there and
    // its branch is left alone.
    if (active == m_Active)
        return;
    m_Active = active;
    for (const auto& component : m_Components) {
        if (!active)
            component->StopRoutines();
        affected.push_back(component.get());
    }
    for (Object* child : m_Children)
        child->SpreadActive(affected);
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    if (parent == m_Parent || m_Destroyed)
        return;
    if (parent && parent->IsWithin(*this))
        throw std::logic_error("\"" + m_Name + "\" cannot hang under itself");

    // Read while the old parent still applies; with Keep::WORLD these values are turned into local
    // ones under the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    std::erase(Siblings(), this);
    m_Parent = parent.Get();
    m_Scene = Service::Get<World>().SceneOfNewObjects();
    Siblings().push_back(this);
    MarkMoved();

    if (keep == Keep::WORLD) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 above = m_Parent ? m_Parent->WorldScale() : Vec3(1);
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. Where the parents'
        // scale is 0 nothing can be divided, so the local scale stays. The setters above have
        // already marked the matrix as out of date.
        for (int axis = 0; axis < 3; ++axis)
            if (above[axis] != 0)
                m_Scale[axis] = scale[axis] / above[axis];
    }
    RefreshActive();
}

std::vector<Object*>& Object::Siblings() const {
    return m_Parent ? m_Parent->m_Children : Service::Get<World>().Roots();
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    // The limit is taken after the removal: among three siblings, index 5 becomes 2, the end of
    // the two that remain. An object that is not in the list is not inserted.
    if (std::erase(siblings, this) > 0)
        siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

Ref<Object> Object::FindChild(std::string_view name) const {
    return FindAmong(m_Children, name, Inactive::INCLUDE);
}

Ref<Object> Object::Find(std::string_view name, Inactive inactive) {
    return FindAmong(Roots(), name, inactive);
}

Ref<Object> Object::FindAmong(const std::vector<Object*>& objects, std::string_view name, Inactive inactive) {
    for (Object* object : objects) {
        if (!object->IsSearched(inactive))
            continue;
        // An object's own branch is searched before its next sibling, so a deep match there wins
        // over a shallower one further on.
        if (Ref<Object> found = object->m_Name == name ? object : FindAmong(object->m_Children, name, inactive))
            return found;
    }
    return {};
}

const std::vector<Object*>& Object::Roots() {
    return Service::Get<World>().Roots();
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *m_Components.emplace_back(std::move(component));
    // The component must know its object before World admits it.
    added.m_Object = this;
    Service::Get<World>().Admit(added);
    return added;
}

void Object::Release(Component& component) {
    const auto place = std::ranges::find(m_Components, &component, &std::unique_ptr<Component>::get);
    // Ownership passes to World first, so erasing the emptied slot does not delete the component.
    // It must be one of this object's own.
    Service::Get<World>().Bury(std::move(*place));
    m_Components.erase(place);
}

} // namespace engine
