/*
 * Moves an object and tells others about it. The setters drop moves that change nothing and pass
 * the rest to MoveAndReport, while the parent overloads all lead to the one for transforms.
 */
#include "world/GameBehaviour.h"

namespace Client {

namespace {
constexpr float SamePlaceSquared = 1e-10f;
}

void GameBehaviour::SetPos(Vector3 pos)
{
    const Vector3 step = pos - Pos();
    // The limit is a squared length, so steps shorter than 0.00001 are dropped without a report.
    if (glm::dot(step, step) >= SamePlaceSquared)
        MoveAndReport(pos);
}

void GameBehaviour::SetPosX(float x)
{
    if (const Vector3 pos = Pos(); pos.x != x)
        MoveAndReport({x, pos.y, pos.z});
}

void GameBehaviour::SetPosY(float y)
{
    if (const Vector3 pos = Pos(); pos.y != y)
        MoveAndReport({pos.x, y, pos.z});
}

void GameBehaviour::MoveAndReport(Vector3 pos)
{
    // The transform moves first, so that the hook and the listeners already read the new position
    // from Pos.
    GetTransform()->SetPosition(pos);
    OnPosition();
    onPositionChanged(pos);
}

void GameBehaviour::SetParent(Engine::Transform* parent, bool worldPositionStays)
{
    if (parent)
        GetTransform()->SetParent(parent, worldPositionStays);
}

void GameBehaviour::SetParent(const Engine::SceneObject* parent, bool worldPositionStays)
{
    SetParent(parent ? parent->GetTransform() : nullptr, worldPositionStays);
}

void GameBehaviour::SetParent(const GameBehaviour* parent, bool worldPositionStays)
{
    SetParent(parent ? parent->GetTransform() : nullptr, worldPositionStays);
}

void GameBehaviour::Destroy()
{
    Engine::Destroy(GetSceneObject());
}

} // namespace Client
