/*
 * Converts between placement within the parent and placement in the world. The setters for the
 * world work out local values and pass them to the local setters, which mark the cached matrices
 * of the branch as out of date. A matrix is rebuilt only when it is next read.
 */
#include "engine/core/Object.h"

namespace engine {

void Object::SetLocalPosition(Vec3 position) {
    m_Position = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    m_Rotation = rotation;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    m_Scale = scale;
    MarkMoved();
}

Quat Object::Rotation() const {
    return m_Parent ? m_Parent->Rotation() * m_Rotation : m_Rotation;
}

Vec3 Object::WorldScale() const {
    return m_Parent ? m_Parent->WorldScale() * m_Scale : m_Scale;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(m_Parent ? m_Parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse, so this takes the parent's rotation off.
    SetLocalRotation(m_Parent ? glm::normalize(glm::conjugate(m_Parent->Rotation()) * rotation) : rotation);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = m_Parent ? m_Parent->ToLocal(worldPoint) : worldPoint;
    // Undoes position, then rotation, then scale: unrotated at x = 1 with scale 2, a point at x =
    // 5 becomes 2.
    Vec3 local = glm::conjugate(m_Rotation) * (inParent - m_Position);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = m_Scale[axis] != 0 ? local[axis] / m_Scale[axis] : 0;
    return local;
}

void Object::MarkMoved() {
    // Everything below a moved object is already marked.
    if (m_Moved)
        return;
    m_Moved = true;
    for (Object* child : m_Children)
        child->MarkMoved();
}

void Object::RefreshWorldMatrix() const {
    const Mat4 local = Compose(m_Position, m_Rotation, m_Scale);
    // Reading the parent's matrix refreshes everything above first, so no object is left unmarked
    // below a marked one.
    m_World = m_Parent ? m_Parent->WorldMatrix() * local : local;
    m_Moved = false;
}

} // namespace engine
