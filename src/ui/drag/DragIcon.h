#pragma once

#include "engine/canvas/events/PointerEvent.h"
#include "engine/canvas/graphics/Image.h"

#include <any>
#include <map>

// Shows a sprite opaquely, or nothing at all for null. A null image is ignored.
void ShowIcon(Engine::Image* image, std::shared_ptr<Engine::Sprite> sprite);

// A drag source: while it is dragged, a floating copy of its image's sprite follows the pointer.
class DragIcon : public Engine::Behaviour,
                 public Engine::IBeginDragHandler,
                 public Engine::IDragHandler,
                 public Engine::IEndDragHandler {
public:
    static void DestroyIcon(int pointerId);
    static void DestroyAllDraggingIcons();

    // On `transform` or its nearest ancestor that has one; null for null.
    template <class T>
    static T* FindInParents(const Engine::Transform* transform)
    {
        return transform ? transform->GetSceneObject()->GetComponentInParent<T>() : nullptr;
    }

    // A locked source starts no drag.
    bool GetLock() const { return m_Locked; }
    void SetLock(bool isLocked) { m_Locked = isLocked; }
    const std::any& GetUserData() const { return m_UserData; }
    void SetUserData(std::any userData) { m_UserData = std::move(userData); }

    Engine::Image* GetImage() const { return GetComponent<Engine::Image>(); }
    std::shared_ptr<Engine::Sprite> GetSprite() const { return GetImage() ? GetImage()->GetSprite() : nullptr; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) { ShowIcon(GetImage(), std::move(sprite)); }
    void ClearIcon() { SetSprite(nullptr); }

    void BeginDrag(const Engine::PointerEvent& event);
    // Null ends the drags of all pointers.
    void EndDrag(const Engine::PointerEvent* event);

    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override { EndDrag(&event); }
    void OnDisable() override;

private:
    void PlaceIcon(const Engine::PointerEvent& event);

    std::map<int, Engine::Ref<Engine::RectTransform>> m_DraggingPlanes;
    std::any m_UserData;
    bool m_Locked = false;
    bool m_IsDragging = false;
};
