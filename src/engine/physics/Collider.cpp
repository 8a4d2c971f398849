/*
 * Keeps a list of the enabled colliders and finds where a ray enters one. Intersect moves the ray
 * into the object's space, lets the shape solve the simple case around the origin through
 * IntersectLocal, and converts the distance back to the ray's own units. OnEnable and OnDisable
 * keep the list current.
 */
#include "engine/physics/Collider.h"

#include "engine/core/RunLocal.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {
RunLocal<std::vector<Ref<Collider>>> s_Running;
}

const std::vector<Ref<Collider>>& Collider::All()
{
    return *s_Running;
}

std::optional<float> Collider::Intersect(const Ray& ray) const
{
    const Affine& toWorld = GetTransform()->LocalToWorld();
    // An object flattened to nothing along an axis has no inverse, so it cannot be hit.
    if (glm::determinant(toWorld.linear) == 0)
        return std::nullopt;

    // The length left after the inverse is the exchange rate between the two spaces. On an object
    // scaled by 2, a unit direction shrinks to 0.5, so a local distance of 3 is 6 along the ray.
    const Vector3 direction = glm::inverse(toWorld.linear) * ray.direction;
    const float localUnitsPerUnit = glm::length(direction);
    const auto distance = IntersectLocal({toWorld.InversePoint(ray.origin) - m_Center, direction / localUnitsPerUnit});
    if (!distance || *distance <= 0)
        return std::nullopt;
    return *distance / localUnitsPerUnit;
}

void Collider::OnEnable()
{
    s_Running->emplace_back(this);
}

void Collider::OnDisable()
{
    std::erase(*s_Running, this);
}

void Collider::DescribeFields(FieldList& fields)
{
    fields("center", m_Center);
}

std::optional<float> BoxCollider::IntersectLocal(const Ray& ray) const
{
    return Bounds{Vector3(0), m_Size}.IntersectRay(ray);
}

void BoxCollider::DescribeFields(FieldList& fields)
{
    Collider::DescribeFields(fields);
    fields("size", m_Size);
}

std::optional<float> SphereCollider::IntersectLocal(const Ray& ray) const
{
    // Relies on a unit direction, which Intersect provides. From (0, 0, -3) along +z with radius
    // 0.5, the nearest point is 3 away, half the chord is 0.5, and the result is 2.5.
    const float toNearest = -glm::dot(ray.origin, ray.direction);
    const Vector3 nearest = ray.GetPoint(toNearest);
    const float halfChordSquared = m_Radius * m_Radius - glm::dot(nearest, nearest);
    if (halfChordSquared < 0)
        return std::nullopt;
    return toNearest - std::sqrt(halfChordSquared);
}

void SphereCollider::DescribeFields(FieldList& fields)
{
    Collider::DescribeFields(fields);
    fields("radius", m_Radius);
}

} // namespace Engine
