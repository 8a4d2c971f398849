#include "ui/drag/DragIcon.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "ui/drag/DropIcon.h"
#include "ui/scrolling/MyScrollRect.h"

namespace {

constexpr Vector3 FloatingScale{1.2f, 1.2f, 1};

// By pointer.
Engine::RunLocal<std::map<int, Engine::Ref<Engine::SceneObject>>> s_DraggingIcons;

} // namespace

void ShowIcon(Engine::Image* image, std::shared_ptr<Engine::Sprite> sprite)
{
    if (image) {
        image->SetAlpha(sprite ? 1 : 0);
        image->SetSprite(std::move(sprite));
    }
}

void DragIcon::DestroyIcon(int pointerId)
{
    if (const auto entry = s_DraggingIcons->extract(pointerId))
        Engine::Destroy(entry.mapped().Get());
}

void DragIcon::DestroyAllDraggingIcons()
{
    for (const auto& [pointerId, icon] : std::exchange(*s_DraggingIcons, {}))
        Engine::Destroy(icon.Get());
}

void DragIcon::BeginDrag(const Engine::PointerEvent& event)
{
    const Engine::Canvas* canvas = Engine::Canvas::Above(GetTransform());
    if (!canvas)
        return;
    DestroyAllDraggingIcons();
    m_IsDragging = true;

    Engine::SceneObject* icon = Engine::SceneObject::Create("dragIcon");
    icon->GetTransform()->SetParent(canvas->GetTransform(), false);
    icon->GetTransform()->SetLocalScale(FloatingScale);
    auto* image = icon->AddComponent<Engine::Image>();
    image->SetSprite(GetSprite());
    image->SetNativeSize();
    icon->AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);

    (*s_DraggingIcons)[event.pointerId] = icon;
    m_DraggingPlanes[event.pointerId] = GetTransform()->GetRectTransform();
    PlaceIcon(event);
}

void DragIcon::EndDrag(const Engine::PointerEvent* event)
{
    // A drag under way ends even if the drop has locked its source.
    if (!std::exchange(m_IsDragging, false) && m_Locked)
        return;
    if (event)
        DestroyIcon(event->pointerId);
    else
        DestroyAllDraggingIcons();

    // An item of a list is a drag source only from one long press to its release.
    if (auto* list = FindInParents<MyScrollRect>(GetTransform())) {
        Engine::Destroy(this);
        list->SetDraggingSceneObject(nullptr);
    }
    if (auto* slot = FindInParents<DropIcon>(GetTransform()))
        slot->SetEnabled(true);
}

void DragIcon::OnBeginDrag(Engine::PointerEvent& event)
{
    if (m_Locked || !GetSprite())
        return;
    if (auto* slot = FindInParents<DropIcon>(GetTransform()))
        slot->SetEnabled(false);
    if (auto* list = FindInParents<MyScrollRect>(GetTransform()))
        list->SetDraggingSceneObject(GetSceneObject());
    BeginDrag(event);
}

void DragIcon::OnDrag(Engine::PointerEvent& event)
{
    if (!m_Locked && m_IsDragging)
        PlaceIcon(event);
}

// The end of the drag would never reach it, and the floating icon would stay for good.
void DragIcon::OnDisable()
{
    if (m_IsDragging)
        EndDrag(nullptr);
}

void DragIcon::PlaceIcon(const Engine::PointerEvent& event)
{
    const auto icon = s_DraggingIcons->find(event.pointerId);
    if (icon == s_DraggingIcons->end() || !icon->second)
        return;
    Engine::Ref<Engine::RectTransform>& plane = m_DraggingPlanes[event.pointerId];
    if (event.pointerEnter)
        plane = event.pointerEnter->GetTransform()->GetRectTransform();
    if (plane) {
        icon->second->GetTransform()->SetPosition(plane->ScreenToWorld(event.position, event.pressCamera));
        icon->second->GetTransform()->SetRotation(plane->GetTransform()->Rotation());
    }
}
