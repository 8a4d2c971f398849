/*
 * Keeps one binding to the scene's canvas and converts positions through two cameras: the main
 * one, which sees the battle, and the canvas's own. Screen points are the common ground, so a
 * conversion between battle and canvas goes out through one camera and back through the other. An
 * overlay canvas has no camera of its own, and its positions are treated as screen points already.
 */
#include "ui/GuiCanvas.h"

#include "engine/backend/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"

#include <stdexcept>

namespace Gui {

namespace {

struct Binding {
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Camera> worldCamera;
    Engine::Ref<Engine::Transform> guiCamera;
    Engine::Ref<Engine::Transform> hpGroup;

    // Runs when the binding is first used. The canvas and its camera are fetched here, the other
    // two references when they are first asked for.
    Binding()
    {
        const Engine::SceneObject* object = Engine::SceneObject::Find("Canvas");
        canvas = object ? object->GetComponent<Engine::Canvas>() : nullptr;
        if (!canvas)
            throw std::runtime_error("The scene has no canvas named \"Canvas\"");
        worldCamera = canvas->WorldCamera();
    }
};

Engine::RunLocal<Binding> s_Binding;

Engine::Transform* FindTagged(std::string_view tag)
{
    const Engine::SceneObject* object = Engine::SceneObject::FindWithTag(tag);
    return object ? object->GetTransform() : nullptr;
}

const Engine::Camera& MainCamera()
{
    return *Engine::Ref(Engine::Camera::Main());
}

Vector2 CanvasSize()
{
    const Engine::RectTransform* rect = Engine::RectTransform::Of(GuiCanvas::CanvasT());
    return rect ? rect->Size() : Engine::Screen::Size();
}

// The size is in canvas units, so the scale turns it into world units: a width of 1000 at scale
// 0.01 gives 5.
float HalfWorldWidth()
{
    return s_Binding->canvas->GetRectTransform()->SizeDelta().x * GuiCanvas::LScale().x / 2;
}

Vector3 CanvasPosition()
{
    return s_Binding->canvas->GetTransform()->Position();
}

} // namespace

Engine::Transform* GuiCanvas::CanvasT()
{
    return s_Binding->canvas ? s_Binding->canvas->GetTransform() : FindTagged("Canvas");
}

Engine::RectTransform* GuiCanvas::RectTransform()
{
    return s_Binding->canvas ? s_Binding->canvas->GetRectTransform() : nullptr;
}

Engine::Camera* GuiCanvas::WorldCamera()
{
    return s_Binding->worldCamera;
}

Engine::Transform* GuiCanvas::GuiCamera()
{
    // Looked up again on each call while the reference is empty, so an object that appears later
    // is still found.
    if (!s_Binding->guiCamera)
        s_Binding->guiCamera = FindTagged("GuiCamera");
    return s_Binding->guiCamera;
}

Engine::Transform* GuiCanvas::HpGroup()
{
    if (!s_Binding->hpGroup && CanvasT())
        s_Binding->hpGroup = CanvasT()->Find("HpGroup");
    return s_Binding->hpGroup;
}

Vector3 GuiCanvas::LScale()
{
    return s_Binding->canvas->GetTransform()->LocalScale();
}

float GuiCanvas::CanvasWidth()
{
    return CanvasSize().x;
}

float GuiCanvas::CanvasHeight()
{
    return CanvasSize().y;
}

float GuiCanvas::GetWorldLeft()
{
    return CanvasPosition().x - HalfWorldWidth();
}

float GuiCanvas::GetWorldRight()
{
    return CanvasPosition().x + HalfWorldWidth();
}

bool GuiCanvas::IsScreenSpaceOverlay()
{
    return s_Binding->canvas->GetRenderMode() == Engine::RenderMode::ScreenSpaceOverlay;
}

Vector2 GuiCanvas::ConvertUIValue(Vector2 value)
{
    // At scale 0.01, a value of 200 becomes 2; on an overlay canvas it stays 200.
    return IsScreenSpaceOverlay() ? value : value * Vector2(LScale());
}

Vector3 GuiCanvas::WorldToScreenPoint(Vector3 position)
{
    return IsScreenSpaceOverlay() ? MainCamera().WorldToScreenPoint(position) : WorldToGuiPoint(position);
}

Vector3 GuiCanvas::WorldToGuiPoint(Vector3 position)
{
    // From the battle to the screen by the main camera, then into the canvas's space by its own.
    // This needs a canvas camera, so WorldToScreenPoint comes here only when the canvas is not an
    // overlay.
    const Vector2 point = s_Binding->worldCamera->ScreenToWorldPoint(MainCamera().WorldToScreenPoint(position));
    return {point, s_Binding->canvas->GetTransform()->LocalPosition().z};
}

Vector3 GuiCanvas::WindowToWorldPos(Vector3 position)
{
    // The reverse path; without a canvas camera the position is taken as a screen point.
    const Vector2 screenPoint = WorldCamera() ? WorldCamera()->WorldToScreenPoint(position) : position;
    return MainCamera().ScreenToWorldPoint({screenPoint, 0});
}

Vector3 GuiCanvas::ScreenToGuiPosition(Vector3 position)
{
    // The depth is flattened to 0, but without a canvas camera the position comes back whole, its
    // z included.
    return WorldCamera() ? Vector3(Vector2(WorldCamera()->ScreenToWorldPoint(position)), 0) : position;
}

Vector3 GuiCanvas::ScreenToWindow(const Engine::RectTransform* window, Vector2 screenPoint)
{
    // The result is local to the window; a missing window or camera gives the zero vector.
    return window && WorldCamera() ? Vector3(window->ScreenToLocal(screenPoint, WorldCamera()), 0) : Vector3(0);
}

Vector3 GuiCanvas::ScreenToWorldPos(Vector2 screenPoint)
{
    return {Vector2(MainCamera().ScreenToWorldPoint({screenPoint, 0})), 0};
}

} // namespace Gui
