#pragma once

#include "engine/core/math/Geometry.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

// A solid shape that rays can hit while it is active and enabled. It turns and scales with its object.
class Collider : public Behaviour {
public:
    // The running ones.
    static const std::vector<Ref<Collider>>& All();

    // How far along the ray it is entered. A ray that starts inside does not hit it.
    std::optional<float> Intersect(const Ray& ray) const;

    void OnEnable() override;
    void OnDisable() override;
    // "center".
    void DescribeFields(FieldList& fields) override;

protected:
    // The same for a ray that counts from the shape's centre, in its object's space.
    virtual std::optional<float> IntersectLocal(const Ray& ray) const = 0;

private:
    Vector3 m_Center{0};
};

class BoxCollider final : public Collider {
public:
    // Also "size".
    void DescribeFields(FieldList& fields) override;

private:
    std::optional<float> IntersectLocal(const Ray& ray) const override;

    Vector3 m_Size{1};
};

class SphereCollider final : public Collider {
public:
    // Also "radius".
    void DescribeFields(FieldList& fields) override;

private:
    std::optional<float> IntersectLocal(const Ray& ray) const override;

    float m_Radius = 0.5f;
};

} // namespace Engine
