/*
 * Counts up frame time and, once past the threshold with a valid target, speeds up the walk under
 * way.
 */
#include "battle/ai/AIAssaultComponent.h"

#include "battle/ai/AIComponent.h"
#include "battle/roles/Role.h"
#include "engine/core/Time.h"

namespace Client {

namespace {
constexpr float ChargeSpeedFactor = 2;
}

void AIAssaultComponent::Awake(LogicObject& owner)
{
    m_CurrentRole = &dynamic_cast<Role&>(owner);
}

void AIAssaultComponent::Update()
{
    m_StartTime += Engine::Time::DeltaTime();
    // Without a valid target the count is kept, so a charge is due as soon as one appears.
    if (m_StartTime <= AssaultTime || !m_CurrentRole->CheckTargetValid())
        return;
    if (auto* ai = m_CurrentRole->GetComponent<AIComponent>(true); ai && ai->IsMoving()) {
        ai->MoveAction().SetSpeed(m_CurrentRole->MoveSpeed() * ChargeSpeedFactor);
        ai->MoveAction().Reset();
    }
    // Cleared even when the role was not walking: that chance is spent.
    m_StartTime = 0;
}

} // namespace Client
