#pragma once

#include "engine/core/math/Geometry.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class RectTransform;

// An object's place in space and in the hierarchy. x is right, y up, z away from the camera.
class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return ToEuler(m_LocalRotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vector3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return Vector3(LocalToWorld().translation); }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    // The product of the local scales up to the root.
    Vector3 LossyScale() const;

    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    void SetRight(Vector3 direction) { SetRotation(FromToRotation({1, 0, 0}, direction)); }
    void SetUp(Vector3 direction) { SetRotation(FromToRotation({0, 1, 0}, direction)); }
    void LookAt(Vector3 point) { SetRotation(LookRotation(point - Position())); }

    const Affine& LocalToWorld() const
    {
        if (m_IsWorldStale)
            RefreshWorld();
        return m_World;
    }

    // Changes whenever `LocalToWorld` may have.
    std::uint32_t WorldVersion() const
    {
        LocalToWorld();
        return m_WorldVersion;
    }

    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().Point(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return LocalToWorld().InversePoint(world); }

    Transform* Parent() const { return m_Parent; }
    Transform* Root();
    // Null makes it a root. It becomes the last child.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // True for itself too.
    bool IsChildOf(const Transform* ancestor) const;

    // Copy the list before a loop that changes parents or order.
    const std::vector<Transform*>& Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Transform* GetChild(int index) const { return m_Children.at(index); }
    // The descendant at "child/grandchild", active or not; null when there is none.
    Transform* Find(std::string_view path) const;
    // The names from the root down, for messages.
    std::string Path() const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(MaxInt); }

    const std::string& Name() const;

    // The rectangle beside it, which only elements of a canvas have.
    RectTransform* GetRectTransform() const { return m_RectTransform; }
    // Whether it or one of its ancestors has one.
    bool IsOnCanvas() const { return m_RectTransform || (m_Parent && m_Parent->IsOnCanvas()); }

private:
    friend class RectTransform;
    friend class Scene;
    friend class SceneObject;

    void RefreshWorld() const;
    void MarkWorldStale();
    void RefreshLocalLinear();
    std::vector<Transform*>& Siblings() const;
    void LeaveSiblings();
    static void NotifyChildrenChanged(const Transform* parent);

    Vector3 m_LocalPosition{0};
    mutable bool m_IsWorldStale = true;
    mutable Affine m_World;
    mutable std::uint32_t m_WorldVersion = 0;
    glm::mat3 m_LocalLinear{1};
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    Quaternion m_LocalRotation{1, 0, 0, 0};
    Vector3 m_LocalScale{1};
    RectTransform* m_RectTransform = nullptr;
};

} // namespace Engine
