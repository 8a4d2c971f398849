/*
 * Moves objects along parabolas in fixed steps, adding gravity times the elapsed time to a
 * constant launch velocity. Parabola derives that velocity from two points and ends on the second,
 * while Parabola2 takes it from a power and an angle.
 */
#include "demo/flight/Parabola.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

using Engine::Time::FixedDeltaTime;

namespace {

// Moves the object by one fixed step, and gives the slope of that step in degrees.
float Fly(Engine::Transform& object, Vector3 velocity)
{
    object.SetPosition(object.Position() + velocity * FixedDeltaTime);
    // With y at 0 the division is skipped, as 0 / 0 would give NaN. With only x at 0 the quotient
    // is infinite, which atan turns into 90 degrees up or down.
    return velocity.y == 0 ? 0 : std::atan(velocity.y / velocity.x) * Engine::Rad2Deg;
}

} // namespace

void Parabola::Start()
{
    const Vector3 way = pointB->Position() - pointA->Position();
    // Speed later gets half of gravity's total change as an upward start. For level points 20
    // apart, with ShotSpeed 10 and g -10, the time is 2 and the vertical speed runs from 10 to
    // -10.
    time = glm::length(way) / ShotSpeed;
    GetTransform()->SetPosition(pointA->Position());
    if (time > 0)
        speed = way / time - Vector3(0, g * time / 2, 0);
}

bool Parabola::HasArrived() const
{
    const float from = pointA->Position().x, to = pointB->Position().x, x = GetTransform()->Position().x;
    // Straight up or down there is no x to pass.
    if (from == to)
        return dTime >= time;
    return from < to ? x >= to : x <= to;
}

void Parabola::FixedUpdate()
{
    dTime += FixedDeltaTime;
    if (HasArrived())
        return GetTransform()->SetPosition(pointB->Position());
    const float slope = Fly(*GetTransform(), speed + Vector3(0, g * dTime, 0));
    GetTransform()->SetRotation(Engine::RotationZ(-slope));
}

void Parabola::DescribeFields(Engine::FieldList& fields)
{
    fields("ShotSpeed", ShotSpeed)("g", g)("pointA", pointA)("pointB", pointB);
}

void Parabola2::Start()
{
    MoveSpeed = Engine::RotationZ(Angle) * Vector3(Power, 0, 0);
}

void Parabola2::FixedUpdate()
{
    dTime += FixedDeltaTime;
    const float slope = Fly(*GetTransform(), MoveSpeed + Vector3(0, Gravity * dTime, 0));
    GetTransform()->SetRotation(Engine::RotationZ(slope));
}

void Parabola2::DescribeFields(Engine::FieldList& fields)
{
    fields("Power", Power)("Angle", Angle)("Gravity", Gravity);
}
