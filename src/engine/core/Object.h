#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Whether a search also looks at inactive objects.
enum class Inactive { SKIP, INCLUDE };

/// What stays as it is when an object moves to another parent.
enum class Keep { WORLD, LOCAL };

/// A node of the scene's tree: a name, a placement, components and children. Its parent, or the world, owns it.
class Object final : public Referable {
public:
    /// A new active object at its parent's origin and on its parent's layer; without a parent, a root of the scene.
    static Object& Create(std::string name, Ref<Object> parent = nullptr);
    Object& AddChild(std::string name) { return Create(std::move(name), this); }
    /// Destroys the object, its components and its children. References empty now; the memory goes at the end of the
    /// frame. Destroying twice is harmless.
    void Destroy();
    /// Lets this object's root, with all below it, outlive the scene.
    void KeepAcrossScenes();

    // Identity

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int Layer() const { return m_Layer; }
    /// Of this object alone; see `Layers`.
    void SetLayer(int layer) { m_Layer = layer; }

    void SetActive(bool active);
    bool IsActiveSelf() const { return m_ActiveSelf; }
    /// This object and all above it are active.
    bool IsActive() const { return m_Active; }

    // The tree

    Ref<Object> Parent() const { return m_Parent; }
    void SetParent(Ref<Object> parent, Keep keep = Keep::WORLD);
    /// In sibling order. Copy it before a loop that adds, moves or destroys children.
    const std::vector<Object*>& Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Object& Child(int index) const { return *m_Children.at(static_cast<size_t>(index)); }
    int SiblingIndex() const;
    /// An index beyond either end means that end.
    void SetSiblingIndex(int index);
    /// True of the object itself too.
    bool IsWithin(const Object& ancestor) const;
    /// The first object of that name anywhere below this one, depth first, active or not.
    Ref<Object> FindChild(std::string_view name) const;
    /// The first object of that name in the whole scene.
    static Ref<Object> Find(std::string_view name, Inactive inactive = Inactive::SKIP);
    static const std::vector<Object*>& Roots();

    // Placement within the parent

    Vec3 LocalPosition() const { return m_Position; }
    Quat LocalRotation() const { return m_Rotation; }
    Vec3 LocalEuler() const { return ToEuler(m_Rotation); }
    Vec3 LocalScale() const { return m_Scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(m_Rotation * Euler(degrees))); }

    // Placement in the world

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Exact unless a rotated object hangs under an unevenly scaled one.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 target, Vec3 up = UP) { SetRotation(LookRotation(target - Position(), up)); }
    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    /// 0 along an axis that is scaled to nothing.
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Cached until this object or one above it moves.
    const Mat4& WorldMatrix() const {
        if (m_Moved)
            RefreshWorldMatrix();
        return m_World;
    }

    // Components. `T` may be a base class or an interface. Searches go depth first, from this object itself.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : m_Components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> all;
        Collect(all);
        return all;
    }

    /// `Inactive::SKIP` passes over the children that are switched off, whether or not this object is active.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::SKIP) const {
        Ref<T> found = Get<T>();
        return found ? found : FirstBelow<T>(m_Children, inactive);
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::SKIP) const {
        std::vector<Ref<T>> all = GetAll<T>();
        CollectBelow(m_Children, inactive, all);
        return all;
    }

    template <class T>
    Ref<T> GetInParents() const {
        Ref<T> found = Get<T>();
        return found || !m_Parent ? found : m_Parent->GetInParents<T>();
    }

    /// Scene-wide, and slow: for wiring, not for every frame.
    template <class T>
    static Ref<T> Find(Inactive inactive = Inactive::SKIP) {
        return FirstBelow<T>(Roots(), inactive);
    }

    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::SKIP) {
        std::vector<Ref<T>> all;
        CollectBelow(Roots(), inactive, all);
        return all;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

private:
    friend class Component;
    friend class World;

    explicit Object(std::string name) : m_Name(std::move(name)) {}

    bool IsSearched(Inactive inactive) const { return m_ActiveSelf || inactive == Inactive::INCLUDE; }

    template <class T>
    void Collect(std::vector<Ref<T>>& all) const {
        for (const auto& component : m_Components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                all.emplace_back(found);
    }

    template <class T>
    static Ref<T> FirstBelow(const std::vector<Object*>& objects, Inactive inactive) {
        for (const Object* object : objects)
            if (Ref<T> found = object->IsSearched(inactive) ? object->GetInChildren<T>(inactive) : Ref<T>())
                return found;
        return {};
    }

    template <class T>
    static void CollectBelow(const std::vector<Object*>& objects, Inactive inactive, std::vector<Ref<T>>& all) {
        for (const Object* object : objects) {
            if (!object->IsSearched(inactive))
                continue;
            object->Collect(all);
            CollectBelow(object->m_Children, inactive, all);
        }
    }

    static Ref<Object> FindAmong(const std::vector<Object*>& objects, std::string_view name, Inactive inactive);

    Component& Attach(std::unique_ptr<Component> component);
    void Release(Component& component);
    std::vector<Object*>& Siblings() const;
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void Dismantle();
    void MarkMoved();
    void RefreshWorldMatrix() const;

    std::string m_Name;
    std::string m_Tag;
    Object* m_Parent = nullptr;
    std::vector<Object*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;

    Vec3 m_Position{0};
    Quat m_Rotation{1, 0, 0, 0};
    Vec3 m_Scale{1};
    mutable Mat4 m_World{1};
    mutable bool m_Moved = true;

    int m_Layer = 0;
    /// The load that this object came with; it counts for roots only.
    int m_Scene = 0;
    bool m_Persistent = false;
    bool m_ActiveSelf = true;
    bool m_Active = true;
    bool m_Destroyed = false;
};

} // namespace engine
