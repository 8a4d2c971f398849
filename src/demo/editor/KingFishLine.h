#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/renderers/LineRenderer.h"

#include <functional>

// A point of a `KingFishLine` that can be dragged by its collider.
class KingFishPoint : public Engine::Behaviour, public Engine::IColliderPressHandler {
public:
    void OnMouseDown(const Engine::RaycastHit& hit) override;

    int Index = 0;
    std::function<void(int index, Vector3 position)> PointPositionChangeAction;

private:
    Engine::Routine FollowPointer();
};

// A line that grows from each of its children to the next.
class KingFishLine : public Engine::Behaviour {
public:
    void OnPositionChange(int i, Vector3 pos);

    void Start() override;
    void Update() override;
    void DescribeFields(Engine::FieldList& fields) override;

private:
    float MoveSpeed = 4;
    Engine::Ref<Engine::LineRenderer> line;
    std::vector<Vector3> positionList;
    // The point that the tip is heading for, and the tip.
    int index = 0;
    Vector3 currentPosition{0};
};
