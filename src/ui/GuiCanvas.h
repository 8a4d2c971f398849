#pragma once

#include "engine/core/math/Math.h"

namespace Engine {
class Camera;
class RectTransform;
class Transform;
} // namespace Engine

namespace Gui {

// The scene's interface canvas, and the conversions between world, screen and canvas positions. It binds to the object
// named "Canvas" on first use, and throws when there is none.
class GuiCanvas {
public:
    // The bound canvas, or the object tagged "Canvas" once that is gone; may be null.
    static Engine::Transform* CanvasT();
    static Engine::RectTransform* RectTransform();
    // Null for an overlay canvas.
    static Engine::Camera* WorldCamera();
    static Engine::Transform* GuiCamera();
    // The parent of hit-point bars and floating numbers; null while the canvas has none.
    static Engine::Transform* HpGroup();

    static Vector3 LScale();
    static float CanvasWidth();
    static float CanvasHeight();
    static float CanvasHalfWidth() { return CanvasWidth() / 2; }
    static float CanvasHalfHeight() { return CanvasHeight() / 2; }
    static float GetWorldLeft();
    static float GetWorldRight();
    static bool IsScreenSpaceOverlay();

    // From canvas units to the world units that the canvas stands in.
    static float ConvertUIXValue(float value) { return ConvertUIValue({value, 0}).x; }
    static float ConvertUIYValue(float value) { return ConvertUIValue({0, value}).y; }
    static Vector2 ConvertUIValue(Vector2 value);

    // Where an element must stand to cover a point of the battle.
    static Vector3 WorldToScreenPoint(Vector3 position);
    static Vector3 WorldToGuiPoint(Vector3 position);
    // The point of the battle under an element's position.
    static Vector3 WindowToWorldPos(Vector3 position);
    static Vector3 ScreenToGuiPosition(Vector3 position);
    static Vector3 ScreenToWindow(const Engine::RectTransform* window, Vector2 screenPoint);
    static Vector3 ScreenToWorldPos(Vector2 screenPoint);
};

} // namespace Gui
