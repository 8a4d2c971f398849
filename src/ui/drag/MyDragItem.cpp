#include "ui/drag/MyDragItem.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

void MyDragItem::SetUserData(std::any userData)
{
    m_UserData = std::move(userData);
    if (auto* source = GetComponent<DragIcon>())
        source->SetUserData(m_UserData);
}

void MyDragItem::SetSprite(std::shared_ptr<Engine::Sprite> sprite)
{
    ShowIcon(GetComponent<Engine::Image>(), std::move(sprite));
}

void MyDragItem::ExecuteBeginDrag()
{
    auto* source = GetSceneObject()->GetOrAddComponent<DragIcon>();
    source->SetUserData(m_UserData);
    source->OnBeginDrag(m_PressEventData);
}

void MyDragItem::OnPointerDown(Engine::PointerEvent& event)
{
    m_PressEventData = event;
    m_IsPress = true;
    m_PressTime = 0;
    if (m_ScrollRect) {
        // A touch catches a list that is still coasting.
        m_ScrollRect->StopMovement();
        m_ScrollPosition = m_ScrollRect->VerticalNormalizedPosition();
    }
}

void MyDragItem::OnPointerUp(Engine::PointerEvent& event)
{
    m_IsPress = false;
    // A long press that is let go without moving gets no end of drag.
    const bool isBeingDragged = event.dragging && event.pointerDrag == GetSceneObject();
    if (auto* source = GetComponent<DragIcon>(); source && !isBeingDragged)
        source->EndDrag(&event);
}

void MyDragItem::DescribeFields(Engine::FieldList& fields)
{
    fields("scrollRect", m_ScrollRect);
}

void MyDragItem::Start()
{
    if (m_ScrollRect)
        return;
    m_ScrollRect = DragIcon::FindInParents<MyScrollRect>(GetTransform());
    if (m_ScrollRect)
        m_ScrollRect->SetHorizontal(false);
}

void MyDragItem::Update()
{
    if (!m_IsPress || !m_ScrollRect)
        return;
    m_PressTime += Engine::Time::DeltaTime();
    if (m_PressTime >= DRAG_PRESS_DURATION && m_ScrollRect->VerticalNormalizedPosition() == m_ScrollPosition) {
        m_IsPress = false;
        ExecuteBeginDrag();
    }
}
