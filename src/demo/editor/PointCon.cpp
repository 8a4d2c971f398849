/*
 * Lets the mouse move the control points of a path, either freely or along one axis. A press
 * stores the grab offset and depth, each drag masks the pointer's shift with FreeAxes, and the
 * release has FishPathZemp save.
 */
#include "demo/editor/PointCon.h"

#include "demo/editor/FishPathZemp.h"
#include "engine/backend/Input.h"
#include "engine/render/Camera.h"

void PointHandle::OnMouseDown(const Engine::RaycastHit& hit)
{
    m_GrabOffset = hit.point - MovedPoint().Position();
    m_GrabDepth = Engine::Camera::Main()->WorldToViewportPoint(hit.point).z;
}

void PointHandle::OnMouseDrag()
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return;
    Engine::Transform& point = MovedPoint();
    const Vector3 pointer = camera->ScreenToWorldPoint({Engine::Input::MousePosition(), m_GrabDepth});
    const Vector3 shift = (pointer - point.Position() - m_GrabOffset) * FreeAxes();
    point.SetPosition(point.Position() + point.Rotation() * shift);
}

void PointHandle::OnMouseUp()
{
    FishPathZemp::Instance().SaveOnePath();
}

void PointCon::Start()
{
    axes = GetTransform()->Find("Axes");
    CloseAxes();
}

void PointCon::ShowAxes()
{
    FishPathZemp::Instance().CurSelectPoint = GetSceneObject();
    axes->GetSceneObject()->SetActive(true);
}

void PointCon::CloseAxes()
{
    axes->GetSceneObject()->SetActive(false);
    // Closing one point must not clear the selection of another.
    if (auto& selected = FishPathZemp::Instance().CurSelectPoint; selected == GetSceneObject())
        selected = nullptr;
}

Vector3 PointAxesCon::FreeAxes() const
{
    const std::string& name = GetSceneObject()->Name();
    // Each comparison becomes 1 or 0, so "y" gives (0, 1, 0). Another name gives zero, and the
    // handle then moves nothing.
    return {name == "x", name == "y", name == "z"};
}
