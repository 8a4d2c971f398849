/*
 * Keeps the camera at an offset from a centre and derives its position from that offset every
 * frame. A press decides by what lies under the pointer whether the drag orbits, a point is
 * selected or an axis is pulled. Orbiting turns the offset and zooming changes its length. The
 * selected point is held by `FishPathZemp`, not here.
 */
#include "demo/editor/CameraCon.h"

#include "demo/editor/FishPathZemp.h"
#include "demo/editor/PointCon.h"
#include "engine/backend/Input.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/scene/Fields.h"

namespace Input = Engine::Input;

namespace {

// What the speeds multiply: so much for a pixel of the mouse, and for a notch of its wheel.
constexpr float AxisPerPixel = 0.1f;
constexpr float AxisPerNotch = 0.1f;

void Deselect()
{
    if (const Engine::SceneObject* selected = FishPathZemp::Instance().CurSelectPoint)
        selected->GetComponent<PointCon>()->CloseAxes();
}

} // namespace

void CameraCon::Start()
{
    ToyCenter = Engine::Ref(Engine::SceneObject::FindWithTag("ToyCenter"))->GetTransform();
    // The camera is aimed only once; later `Orbit` turns it together with the offset, which keeps
    // the centre in view.
    GetTransform()->LookAt(ToyCenter->Position());
    offsetPos = GetTransform()->Position() - ToyCenter->Position();
}

void CameraCon::LateUpdate()
{
    // The way that the pointer came to a press is no part of the drag.
    if (Input::WasButtonPressed())
        OnPress();
    else if (isRotateCamera)
        Orbit();
    // Follows the press handling, so a button that is already up again leaves no drag behind.
    if (!Input::IsButtonHeld())
        isRotateCamera = isDraftPoint = false;
    Zoom();
    // Set even without input, so the camera follows a centre that moves.
    GetTransform()->SetPosition(ToyCenter->Position() + offsetPos);
}

void CameraCon::OnPress()
{
    // A press on the canvas leaves the selection alone, so that a coordinate field can be clicked
    // without losing its point.
    if (Engine::EventSystem::Raycast(Input::MousePosition()))
        return;
    const auto hit = Engine::Physics::RaycastPointer();
    const std::string tag = hit ? hit->collider->GetSceneObject()->Tag() : "";
    // Only a press on empty space starts an orbit; one on some other collider just deselects.
    isRotateCamera = !hit;
    isDraftPoint = tag == PointAxesCon::Tag;
    if (tag == PointCon::Tag)
        SelectedPoint(*hit->collider->GetComponent<PointCon>());
    else if (!isDraftPoint)
        Deselect();
}

void CameraCon::SelectedPoint(PointCon& point)
{
    // Pressing the selected point again keeps its axes open.
    if (FishPathZemp::Instance().CurSelectPoint != point.GetSceneObject())
        Deselect();
    point.ShowAxes();
}

void CameraCon::Zoom()
{
    const float wanted = glm::length(offsetPos) - Input::Wheel().y * AxisPerNotch * ScrollSpeed;
    // One notch at speed 5 comes 0.5 nearer, so 10 becomes 9.5. The lower limit must stay above 0,
    // because an offset without length has no direction to normalise.
    DistanceToCenter = std::clamp(wanted, MinDistanceToCenter, MaxDistanceToCenter);
    offsetPos = Engine::Normalized(offsetPos) * DistanceToCenter;
}

void CameraCon::Orbit()
{
    Engine::Transform& camera = *GetTransform();
    const auto turn = [&](Vector3 axis, float degrees) {
        const Quaternion rotation = Engine::AngleAxis(degrees, axis);
        offsetPos = rotation * offsetPos;
        // The same rotation as for the offset. Normalising keeps rounding errors from building up
        // over many frames.
        camera.SetRotation(glm::normalize(rotation * camera.Rotation()));
    };
    // 10 pixels at speed 2 turn the camera by 2 degrees.
    const Vector2 degrees = Input::MouseDelta() * AxisPerPixel * RotateSpeed;
    turn(ToyCenter->Up(), degrees.x);
    // Uses the camera's right side as the first turn has left it, so the order of the two matters.
    turn(camera.Right(), -degrees.y);
}

void CameraCon::DescribeFields(Engine::FieldList& fields)
{
    fields("ScrollSpeed", ScrollSpeed)("RotateSpeed", RotateSpeed);
    fields("MaxDistanceToCenter", MaxDistanceToCenter)("MinDistanceToCenter", MinDistanceToCenter);
}
