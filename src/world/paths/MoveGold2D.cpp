/*
 * Places the object by the time since its start instead of adding up steps, so uneven frames do
 * not change when it arrives.
 */
#include "world/paths/MoveGold2D.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

void MoveGold2D::StartMove(Vector3 startPos, Vector3 endPos, float moveSpeed)
{
    m_StartPos = startPos;
    m_EndPos = endPos;
    m_MoveSpeed = moveSpeed;
    // 10 units at 5 a second take 2 seconds.
    m_Length = moveSpeed > 0 ? glm::distance(startPos, endPos) / moveSpeed : 0;
    m_StartTime = Engine::Time::Now();
}

void MoveGold2D::Update()
{
    if (!IsPlaying())
        return;
    // A flight of no length is over at once.
    const auto elapsed = static_cast<float>(Engine::Time::Now() - m_StartTime);
    GetTransform()->SetPosition(Engine::Lerp(m_StartPos, m_EndPos, elapsed / m_Length));
    if (elapsed >= m_Length)
        m_MoveSpeed = 0;
}
