/*
 * Casts rays against the running colliders and turns the mouse button into press events.
 * ProcessInput picks the object under the pointer and remembers it in s_Pressed, so drags and the
 * release go to that object wherever the pointer moves. Notify passes each event to the object's
 * handlers.
 */
#include "engine/physics/Physics.h"

#include "engine/backend/Input.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"

namespace Engine::Physics {

namespace {

RunLocal<Ref<SceneObject>> s_Pressed;

void Notify(const std::function<void(IColliderPressHandler&)>& call)
{
    if (!*s_Pressed)
        return;
    // Handlers are looked up anew for every event, so one that is disabled during a press misses
    // the events until it is enabled again.
    for (Behaviour* behaviour : (*s_Pressed)->GetComponents<Behaviour>())
        if (auto* handler = dynamic_cast<IColliderPressHandler*>(behaviour); handler && behaviour->IsActiveAndEnabled())
            Guarded([&] { call(*handler); });
}

void Release()
{
    Notify(&IColliderPressHandler::OnMouseUp);
    *s_Pressed = nullptr;
}

} // namespace

std::optional<RaycastHit> Raycast(const Ray& ray)
{
    const std::vector<RaycastHit> hits = RaycastAll(ray);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> RaycastAll(const Ray& ray)
{
    std::vector<RaycastHit> hits;
    for (Collider* collider : Collider::All())
        if (const auto distance = collider->Intersect(ray))
            hits.push_back({collider, ray.GetPoint(*distance), *distance});
    std::ranges::sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> RaycastPointer()
{
    const Camera* camera = Camera::Main();
    return camera ? Raycast(camera->ScreenPointToRay(Input::MousePosition())) : std::nullopt;
}

void ProcessInput()
{
    if (Input::WasButtonPressed()) {
        // Ends a press that is still open, so its handlers hear of the release before a new press
        // begins. With nothing pressed it does nothing.
        Release();
        if (const auto hit = RaycastPointer(); hit && !EventSystem::Raycast(Input::MousePosition())) {
            *s_Pressed = hit->collider->GetSceneObject();
            Notify([&](IColliderPressHandler& handler) { handler.OnMouseDown(*hit); });
        }
    } else if (Input::IsButtonHeld()) {
        Notify(&IColliderPressHandler::OnMouseDrag);
    }
    // Outside the branches above, so that a click that starts and ends within one frame still gets
    // both its down and its up.
    if (!Input::IsButtonHeld())
        Release();
}

} // namespace Engine::Physics
