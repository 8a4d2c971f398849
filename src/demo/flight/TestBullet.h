#pragma once

#include "engine/scene/Transform.h"

// A shot that rises and falls on its way to a target, and stops once it is below it.
class TestBullet : public Engine::Behaviour {
public:
    static constexpr float g = 9.8f;

    void Start() override;
    void Update() override;
    void DescribeFields(Engine::FieldList& fields) override;

    Engine::Ref<Engine::Transform> target;
    float speed = 10;

protected:
    // One frame's move: so far ahead, and so far up.
    virtual void Fly(float ahead, float up) = 0;

    float verticalSpeed = 0; // at the start
    float time = 0;
};

// Keeps looking at where the target was, and rises along its own up axis.
class TestBullet1 : public TestBullet {
private:
    void Fly(float ahead, float up) override;
};

// Rises straight up, and turns its nose from up to down over the flight.
class TestBullet2 : public TestBullet {
public:
    void Start() override;

private:
    void Fly(float ahead, float up) override;
    void Pitch();

    Vector3 moveDirection{0};
    float angle = 0;      // of the nose at the start, in degrees
    float angleSpeed = 0; // degrees a second
};
