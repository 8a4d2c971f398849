/*
 * Three endless motions: a scheduled task flips the object's active state, a sine sets its height,
 * and a steady turn adds to its angles. The height is worked out anew from the clock, while the
 * turn builds on the angles of the last frame.
 */
#include "world/effects/LoopBehaviours.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "framework/schedule/ScheduleManager.h"

#include <cmath>

namespace Framework {

void FlashBehaviour::DescribeFields(Engine::FieldList& fields)
{
    fields("m_Duration", m_Duration);
}

void FlashBehaviour::Start()
{
    // On the scheduler, because a routine of its own would end the first time that the object is switched off.
    const auto flip = [this] { GetSceneObject()->SetActive(!GetSceneObject()->ActiveSelf()); };
    // The task refers to this component, so OnDestroy has to kill it.
    m_AnimTimer = ScheduleManager::Schedule(flip, m_Duration, ScheduleManager::Forever);
}

void PositionBehaviour::DescribeFields(Engine::FieldList& fields)
{
    fields("Speed", Speed)("MoveY", MoveY);
}

void PositionBehaviour::Start()
{
    m_StartPos = GetTransform()->LocalPosition();
}

void PositionBehaviour::Update()
{
    // The absolute value keeps the object from dipping below its start. At Speed 4 one bob takes
    // pi / 4, about 0.79 seconds.
    const auto height = static_cast<float>(std::abs(std::sin(Engine::Time::Now() * Speed)));
    GetTransform()->SetLocalPosition(m_StartPos + Vector3(0, MoveY * height, 0));
}

void RotationBehaviour::DescribeFields(Engine::FieldList& fields)
{
    fields("m_Speed", m_Speed);
}

void RotationBehaviour::Update()
{
    GetTransform()->SetEulerAngles(GetTransform()->EulerAngles() + m_Speed * Engine::Time::DeltaTime());
}

} // namespace Framework
