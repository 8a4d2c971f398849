#include "world/drops/SpriteDrop.h"

#include "battle/roles/Role.h"
#include "engine/core/math/Random.h"
#include "ui/GuiCanvas.h"
#include "world/effects/ParabolaBehaviour.h"
#include "world/models/RoleModel.h"

namespace Client {

namespace {

constexpr float Upright = 90; // degrees
constexpr float WidestLean = 10;
constexpr float FirstHopGravity = -130;
constexpr float SecondHopGravity = -160;
constexpr float HighestGround = -1.2f;
constexpr float TargetReach = 0.1f;
constexpr float RoleReach = 0.2f;
// A new battle starts back at the origin, which may be hours of flight from what lay on the last one's ground.
constexpr float LongestFlight = 60;

} // namespace

void SpriteDrop::Awake()
{
    m_Parabola = GetSceneObject()->GetOrAddComponent<Framework::ParabolaBehaviour>();
}

void SpriteDrop::StartDrop(float stopTime, std::weak_ptr<Role> role, float flySpeed, EndCallback onEnd,
                           Engine::Transform* target)
{
    m_StopTime = stopTime;
    m_Role = std::move(role);
    m_FlySpeed = flySpeed;
    m_OnEndAction = std::move(onEnd);
    m_Target = target;

    m_Angle = Upright - WidestLean;
    Hop(Upright + WidestLean, FirstHopGravity, [self = Engine::Ref(this)] {
        self->Hop(Upright, SecondHopGravity, [self] { self->StartRoutine(self->RestAndFly()); });
    });
}

void SpriteDrop::Hop(float towardAngle, float strongestGravity, std::function<void()> onLanded)
{
    m_Angle = Engine::Random::Range(m_Angle, towardAngle);
    const float gravity = Engine::Random::Range(InitDropGravity, strongestGravity);
    const float ground = Engine::Random::Range(InitDropGround, HighestGround);
    m_Parabola->StartMove(m_Angle, InitDropPower, gravity, ground,
                          [onLanded = std::move(onLanded)](auto&) { onLanded(); });
}

Engine::Routine SpriteDrop::RestAndFly()
{
    co_await Engine::Seconds(m_StopTime);
    if (m_Target) {
        // The flight is flat: the depth of the camera would only make it longer.
        const Vector3 goal(Vector2(Gui::GuiCanvas::WindowToWorldPos(m_Target->Position())), Pos().z);
        while (glm::distance(Pos(), goal) >= TargetReach) {
            StepToward(goal);
            co_await Engine::NextFrame();
        }
    } else {
        while (StepTowardRole())
            co_await Engine::NextFrame();
    }
    if (m_OnEndAction)
        std::exchange(m_OnEndAction, nullptr)(*GetSceneObject());
}

void SpriteDrop::StepToward(Vector3 goal)
{
    SetPos(glm::distance(Pos(), goal) > LongestFlight ? goal : Engine::MoveTowards(Pos(), goal, m_FlySpeed));
}

bool SpriteDrop::StepTowardRole()
{
    const auto role = m_Role.lock();
    if (!role || !role->IsValid())
        return false;
    // Arriving ends the flight at once: a running machine is a step further on by the next frame.
    const Vector3 center = role->GetRoleModel()->GetCenterPos();
    StepToward(center);
    return glm::distance(Pos(), center) >= RoleReach;
}

} // namespace Client
