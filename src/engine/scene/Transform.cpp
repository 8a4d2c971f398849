/*
 * Keeps local placement, derives world placement from it on demand and edits the hierarchy. A
 * change marks the transform and its descendants stale; the next `LocalToWorld` recalculates
 * through the parents, so unread transforms cost nothing. `m_Parent` and the sibling lists
 * describe the same tree and must change together, with a root listed among the scene's roots.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

void Transform::SetLocalPosition(Vector3 position)
{
    // Position is not part of `m_LocalLinear`, so marking is enough here, unlike for rotation and
    // scale.
    if (std::exchange(m_LocalPosition, position) != position)
        MarkWorldStale();
}

void Transform::SetLocalRotation(Quaternion rotation)
{
    if (std::exchange(m_LocalRotation, rotation) != rotation)
        RefreshLocalLinear();
}

void Transform::SetLocalScale(Vector3 scale)
{
    if (std::exchange(m_LocalScale, scale) != scale)
        RefreshLocalLinear();
}

void Transform::SetPosition(Vector3 position)
{
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const
{
    return m_Parent ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

void Transform::SetRotation(Quaternion rotation)
{
    // The conjugate is the inverse of a unit quaternion. Under a parent turned 30 degrees about z,
    // a wanted 90 leaves 60 as the local turn.
    SetLocalRotation(m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::LossyScale() const
{
    // Multiplied axis by axis without regard to rotation, so it is only approximate below a
    // rotated parent with uneven scale.
    return m_Parent ? m_Parent->LossyScale() * m_LocalScale : m_LocalScale;
}

void Transform::RefreshLocalLinear()
{
    m_LocalLinear = glm::mat3_cast(m_LocalRotation);
    // Scales the columns, which applies scale before rotation. It has to follow every change of
    // either, or the world matrix is built from old values.
    for (int axis = 0; axis < 3; ++axis)
        m_LocalLinear[axis] *= m_LocalScale[axis];
    MarkWorldStale();
}

// The descendants of a stale transform are stale, so the walk can stop there.
void Transform::MarkWorldStale()
{
    if (!std::exchange(m_IsWorldStale, true))
        for (Transform* child : m_Children)
            child->MarkWorldStale();
}

void Transform::RefreshWorld() const
{
    if (m_Parent) {
        // Refreshes a stale parent first. No transform may become fresh below a stale one, or
        // `MarkWorldStale` would stop too early.
        const Affine& parent = m_Parent->LocalToWorld();
        m_World = {parent.linear * m_LocalLinear, parent.Precise(m_LocalPosition)};
    } else {
        m_World = {m_LocalLinear, m_LocalPosition};
    }
    m_IsWorldStale = false;
    // Counts recalculations, not real differences, and wraps round: compare it for inequality
    // only.
    ++m_WorldVersion;
}

Transform* Transform::Root()
{
    return m_Parent ? m_Parent->Root() : this;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == m_Parent)
        return;
    // `IsChildOf` is true for itself, so this also refuses an object as its own parent. A cycle
    // would make the walks up to the root endless.
    if (parent && parent->IsChildOf(this))
        throw std::logic_error(Path() + " cannot become its own descendant");
    if (GetSceneObject()->IsPrototype() || (parent && parent->GetSceneObject()->IsPrototype()))
        throw std::logic_error("The hierarchy of a template cannot be changed: " + Path());

    // All of this needs the old parent, so it comes before the move.
    if (worldPositionStays) {
        const glm::dvec3 position = LocalToWorld().translation;
        const Vector3 scale = LossyScale();
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1);
        m_LocalRotation = parent ? glm::conjugate(parent->Rotation()) * Rotation() : Rotation();
        m_LocalPosition = parent ? parent->LocalToWorld().InversePoint(position) : Vector3(position);
        // A world scale of 6 under a parent scale of 2 gives 3. An axis on which the new parent
        // has scale 0 keeps its local value, as no division could restore it.
        for (int axis = 0; axis < 3; ++axis)
            if (parentScale[axis] != 0)
                m_LocalScale[axis] = scale[axis] / parentScale[axis];
        RefreshLocalLinear();
    }

    // Must precede the change of `m_Parent`, by which `Siblings` picks the list.
    LeaveSiblings();
    Transform* formerParent = std::exchange(m_Parent, parent);
    Siblings().push_back(this);
    // Needed when the local values were kept: the same numbers now mean another place.
    MarkWorldStale();

    const auto& components = GetSceneObject()->Components();
    // The size is read anew each time, since a callback may add components.
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i]->OnParentChanged(worldPositionStays);
    NotifyChildrenChanged(formerParent);
    NotifyChildrenChanged(parent);
    // The new ancestors may differ from the old in being active.
    Scene::RefreshActive(*GetSceneObject());
}

bool Transform::IsChildOf(const Transform* ancestor) const
{
    return this == ancestor || (m_Parent && m_Parent->IsChildOf(ancestor));
}

Transform* Transform::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    // Goes on to the next child of the same name when the rest of the path fails below the first.
    for (Transform* child : m_Children)
        if (child->Name() == path.substr(0, slash))
            if (Transform* found = slash == path.npos ? child : child->Find(path.substr(slash + 1)))
                return found;
    return nullptr;
}

std::string Transform::Path() const
{
    return m_Parent ? m_Parent->Path() + "/" + Name() : Name();
}

const std::string& Transform::Name() const
{
    return GetSceneObject()->Name();
}

int Transform::GetSiblingIndex() const
{
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index)
{
    auto& siblings = Siblings();
    // `SetAsLastSibling` relies on this. With three siblings, 9 becomes 2; once this one has left,
    // two remain and inserting at 2 appends it.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this)
        return;
    LeaveSiblings();
    siblings.insert(siblings.begin() + index, this);
    NotifyChildrenChanged(m_Parent);
}

std::vector<Transform*>& Transform::Siblings() const
{
    return m_Parent ? m_Parent->m_Children : Scene::MutableRoots();
}

void Transform::LeaveSiblings()
{
    // From the back: most objects that move have only just arrived.
    auto& siblings = Siblings();
    // The base of a reverse iterator lies one past its element, so `next` brings it back onto the
    // element. The transform must be in the list.
    siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base());
}

void Transform::NotifyChildrenChanged(const Transform* parent)
{
    if (!parent)
        return;
    const auto& components = parent->GetSceneObject()->Components();
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i]->OnChildrenChanged();
}

} // namespace Engine
