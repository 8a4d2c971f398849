#pragma once

#include "engine/scene/Transform.h"

// Lobs its object from one point to another, where it stays.
class Parabola : public Engine::Behaviour {
public:
    void Start() override;
    void FixedUpdate() override;
    void DescribeFields(Engine::FieldList& fields) override;

    float ShotSpeed = 10; // along the straight line between the points
    float g = -10;
    Engine::Ref<Engine::Transform> pointA;
    Engine::Ref<Engine::Transform> pointB;

private:
    bool HasArrived() const;

    float time = 0; // of the whole flight
    Vector3 speed{0};
    float dTime = 0;
};

// Throws its object at an angle, never to land.
class Parabola2 : public Engine::Behaviour {
public:
    void Start() override;
    void FixedUpdate() override;
    void DescribeFields(Engine::FieldList& fields) override;

    float Power = 10;
    float Angle = 45;
    float Gravity = -10;

private:
    Vector3 MoveSpeed{0};
    float dTime = 0;
};
