#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

struct RaycastHit {
    Collider* collider;
    Vector3 point;
    float distance;
};

// For a behaviour beside a collider: the left button went down on it, seen through the main camera and with no
// element of a canvas in the way. It then hears of every frame in which the button is still held, and of the release.
class IColliderPressHandler {
public:
    virtual void OnMouseDown(const RaycastHit& hit) = 0;
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}

protected:
    ~IColliderPressHandler() = default;
};

namespace Physics {

// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray);
// Nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray);
// What the main camera shows under the pointer.
std::optional<RaycastHit> RaycastPointer();

// For the frame loop: calls the press handlers.
void ProcessInput();

} // namespace Physics

} // namespace Engine
