/*
 * Flies shots forward at a steady speed while gravity bends their climb. Start sets the vertical
 * speed, Update turns each frame into a forward and an upward amount, and the subclass's Fly
 * applies them.
 */
#include "demo/flight/TestBullet.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

void TestBullet::Start()
{
    const float halfFlightSeconds = glm::distance(target->Position(), GetTransform()->Position()) / speed / 2;
    // Gravity uses up this speed halfway. A target 20 away at speed 10 gives a half flight of 1
    // second and a vertical speed of 9.8.
    verticalSpeed = halfFlightSeconds * g;
    GetTransform()->LookAt(target->Position());
}

void TestBullet::Update()
{
    if (GetTransform()->Position().y < target->Position().y)
        return;
    const float step = Engine::Time::DeltaTime();
    time += step;
    Fly(speed * step, (verticalSpeed - g * time) * step);
}

void TestBullet::DescribeFields(Engine::FieldList& fields)
{
    fields("target", target)("speed", speed);
}

void TestBullet1::Fly(float ahead, float up)
{
    Engine::Transform& bullet = *GetTransform();
    bullet.SetPosition(bullet.Position() + bullet.Forward() * ahead + bullet.Up() * up);
}

void TestBullet2::Start()
{
    // The base has to run first, since the angles below come from its verticalSpeed.
    TestBullet::Start();
    angle = std::atan(verticalSpeed / speed) * Engine::Rad2Deg;
    // Level at the top of the flight.
    angleSpeed = verticalSpeed > 0 ? angle / (verticalSpeed / g) : 0;
    moveDirection = Engine::Normalized(target->Position() - GetTransform()->Position());
    Pitch();
}

void TestBullet2::Fly(float ahead, float up)
{
    GetTransform()->SetPosition(GetTransform()->Position() + moveDirection * ahead + Vector3(0, up, 0));
    Pitch();
}

void TestBullet2::Pitch()
{
    const float yaw = std::atan2(moveDirection.x, moveDirection.z) * Engine::Rad2Deg;
    // The pitch starts at -angle, passes 0 at the top and reaches +angle after the same time
    // again.
    GetTransform()->SetEulerAngles({angleSpeed * time - angle, yaw, 0});
}
