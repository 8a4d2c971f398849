/*
 * Draws a line whose tip travels from child to child, while the mouse can drag the points. Start
 * stores the children's world positions, and Update moves the tip toward the current one and pins
 * a vertex on arrival. A dragged point reports its child index through a callback, which
 * overwrites both the stored goal and the vertex of that number, so the children, positionList and
 * the line must share one numbering.
 */
#include "demo/editor/KingFishLine.h"

#include "demo/editor/Positions.h"
#include "engine/backend/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace {
constexpr float ArrivalDistance = 0.1f;
}

void KingFishPoint::OnMouseDown(const Engine::RaycastHit& /*hit*/)
{
    // An earlier routine still waiting for its fixed step would see the button held again and move
    // the point too.
    StopAllRoutines();
    StartRoutine(FollowPointer());
}

Engine::Routine KingFishPoint::FollowPointer()
{
    const Engine::Ref camera(Engine::Camera::Main());
    const float depth = camera->WorldToScreenPoint(GetTransform()->Position()).z;
    const auto pointer = [&] { return camera->ScreenToWorldPoint({Engine::Input::MousePosition(), depth}); };
    const Vector3 grabOffset = GetTransform()->Position() - pointer();

    while (Engine::Input::IsButtonHeld()) {
        GetTransform()->SetPosition(pointer() + grabOffset);
        if (PointPositionChangeAction)
            PointPositionChangeAction(Index, GetTransform()->Position());
        co_await Engine::FixedStep();
    }
}

void KingFishLine::Start()
{
    line = GetComponent<Engine::LineRenderer>();
    positionList = PositionsOf(GetTransform()->Children());
    for (int i = 0; i < std::ssize(positionList); ++i) {
        if (auto* point = GetTransform()->GetChild(i)->GetComponent<KingFishPoint>()) {
            point->Index = i;
            point->PointPositionChangeAction = std::bind_front(&KingFishLine::OnPositionChange, Engine::Ref(this));
        }
    }
    if (!positionList.empty()) {
        currentPosition = positionList.front();
        line->SetPositions({currentPosition});
    }
}

void KingFishLine::Update()
{
    if (positionList.empty())
        return;
    const Vector3 goal = positionList[index];
    if (glm::distance(currentPosition, goal) > ArrivalDistance) {
        currentPosition = Engine::MoveTowards(currentPosition, goal, MoveSpeed * Engine::Time::DeltaTime());
    } else if (index + 1 < std::ssize(positionList)) {
        currentPosition = goal;
        // On reaching point 0, vertex 0 is pinned, index becomes 1 and the count 2, so that vertex
        // 1 exists for the tip written below.
        line->SetPosition(index++, goal);
        line->SetPositionCount(index + 1);
    } else {
        // The index stays on the last point, so the tip sets off again if that point is dragged
        // beyond ArrivalDistance.
        return;
    }
    line->SetPosition(index, currentPosition);
}

void KingFishLine::OnPositionChange(int i, Vector3 pos)
{
    // A point that the line has not reached yet counts too, or the line would grow to where it used to be.
    if (i >= 0 && i < std::ssize(positionList))
        positionList[i] = pos;
    line->SetPosition(i, pos);
}

void KingFishLine::DescribeFields(Engine::FieldList& fields)
{
    fields("MoveSpeed", MoveSpeed);
}
