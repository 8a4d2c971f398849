#pragma once

#include "ui/drag/DragIcon.h"
#include "ui/scrolling/MyScrollRect.h"

// An item of a list that becomes a drag source after a long press, so that a swipe still scrolls the list.
class MyDragItem : public Engine::Behaviour,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler,
                   public Engine::IPointerExitHandler {
public:
    static constexpr float DRAG_PRESS_DURATION = 0.3f;

    const std::any& GetUserData() const { return m_UserData; }
    void SetUserData(std::any userData);
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    void ClearIcon() { SetSprite(nullptr); }

    void ExecuteBeginDrag();

    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;
    void OnPointerExit(Engine::PointerEvent&) override { m_IsPress = false; }
    void DescribeFields(Engine::FieldList& fields) override;
    void OnDisable() override { m_IsPress = false; }
    void Start() override;
    void Update() override;

private:
    Engine::Ref<MyScrollRect> m_ScrollRect;
    std::any m_UserData;
    bool m_IsPress = false;
    float m_PressTime = 0;
    float m_ScrollPosition = 0;
    Engine::PointerEvent m_PressEventData;
};
