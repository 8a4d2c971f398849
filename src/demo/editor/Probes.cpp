/*
 * Holds small scene behaviours that work independently: a pointer readout, a thrown body, a target
 * marker, a fading light and an overlap check. EyePoint is reached through a shared reference that
 * its Awake fills, so Awake has to run before Instance is used.
 */
#include "demo/editor/Probes.h"

#include "engine/backend/Input.h"
#include "engine/backend/Screen.h"
#include "engine/core/Logger.h"
#include "engine/core/RunLocal.h"
#include "engine/core/text/Format.h"
#include "engine/physics/Physics.h"
#include "engine/render/ImmediateGui.h"
#include "engine/scene/SceneObject.h"
#include "ui/GuiCanvas.h"

namespace {

Engine::RunLocal<Engine::Ref<EyePoint>> s_EyePoint;

Engine::Camera* CameraAt(const Engine::Transform& parent, std::string_view name)
{
    const Engine::Transform* child = parent.Find(name);
    return child ? child->GetComponent<Engine::Camera>() : nullptr;
}

} // namespace

void TouchPoint::Start()
{
    displayCamera = CameraAt(*GetTransform(), "DisplayCamera");
    topCamrera = CameraAt(*GetTransform(), "TopCamera");
}

void TouchPoint::Update()
{
    // Looks through all hits, so an object in front of "ToyBox" does not hide it. When the pointer
    // leaves the box, the last text stays.
    for (const auto& hit : Engine::Physics::RaycastAll(displayCamera->ScreenPointToRay(Engine::Input::MousePosition())))
        if (hit.collider->GetSceneObject()->Name() == "ToyBox")
            text = Engine::Format("x:{0:F2} y:{1:F2} z:{2:F2}", hit.point.x, hit.point.y, hit.point.z);
}

void TouchPoint::OnGui()
{
    Engine::ImmediateGui::Label({Engine::Screen::Size().x / 2, 2, 200, 60}, text,
                                {.fontSize = 32, .isBold = true, .isCentered = true});
}

void ToyForce::Start()
{
    m_Body = GetComponent<Engine::Rigidbody>();
    m_Body->SetVelocity(linerSpeed);
}

void ToyForce::Update()
{
    const Vector3 velocity = m_Body->Velocity();
    Engine::Logger::Info(Engine::Format("({0:F1}, {1:F1}, {2:F1})", velocity.x, velocity.y, velocity.z));
}

EyePoint& EyePoint::Instance()
{
    return **s_EyePoint;
}

void EyePoint::Awake()
{
    *s_EyePoint = this;
    m_Line = GetComponent<Engine::LineRenderer>();
    // The reference is stored before the object switches itself off, so SetTarget can still be
    // called through Instance and switch it on again.
    GetSceneObject()->SetActive(false);
}

void EyePoint::SetTarget(Engine::Transform* target)
{
    m_Target = target;
    GetSceneObject()->SetActive(target != nullptr);
    if (target) {
        // A new target is reached in one jump. Only the following in Update is limited by
        // m_MaxDistanceDelta.
        SetPos(target->Position());
        m_Line->SetPosition(1, target->Position());
    }
}

void EyePoint::Update()
{
    if (!m_Target)
        return;
    SetPos(Engine::MoveTowards(GetTransform()->Position(), m_Target->Position(), m_MaxDistanceDelta));
    if (m_Start)
        m_Line->SetPositions({Gui::GuiCanvas::WindowToWorldPos(m_Start->Position()), m_Target->Position()});
}

void DynamicLightEffect::Start()
{
    m_Light = GetComponent<Engine::Light>();
    Swap();
}

void DynamicLightEffect::Swap()
{
    // The fade runs from m_Color1 to m_Color2. Flipping m_Up and calling this again makes the next
    // fade begin at the colour just reached.
    m_Color1 = m_Up ? m_StartColor : m_EndColor;
    m_Color2 = m_Up ? m_EndColor : m_StartColor;
}

void DynamicLightEffect::Update()
{
    m_Time += Engine::Time::DeltaTime();
    m_Light->SetColor(Engine::Lerp(m_Color1, m_Color2, m_Time * m_Speed));
    if (m_Time * m_Speed >= 1) {
        m_Up = !m_Up;
        Swap();
        // Starting below zero makes the rest. With a delay of 2 and a speed of 0.5, the factor
        // starts at -1, takes 2 seconds to reach 0 and 2 more to reach 1.
        m_Time = -m_Delay;
    }
}

void DynamicLightEffect::DescribeFields(Engine::FieldList& fields)
{
    fields("m_StartColor", m_StartColor)("m_EndColor", m_EndColor);
    fields("m_Speed", m_Speed)("m_Delay", m_Delay)("m_Up", m_Up);
}

void BulletCollider::Update()
{
    if (!GuiCamera || !MainCamera)
        return;
    // The screen position links the two cameras: the element is projected through the one that
    // draws it, and the ray leaves the other through the same spot.
    const Vector2 onScreen = GuiCamera->WorldToScreenPoint(GetTransform()->Position());
    const auto hit = Engine::Physics::Raycast(MainCamera->ScreenPointToRay(onScreen));
    if (hit && hit->collider->GetSceneObject()->Name() == "collider_denglongyu")
        Engine::Logger::Error("Collider...");
}
