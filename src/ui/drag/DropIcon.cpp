#include "ui/drag/DropIcon.h"

#include "engine/scene/Fields.h"

void DropIcon::Init(Engine::Image* containerImage, Engine::Image* receivingImage)
{
    SetHighlighted(false);
    m_ContainerImage = containerImage;
    m_ReceivingImage = receivingImage;
}

void DropIcon::SetUserData(std::any userData)
{
    m_UserData = std::move(userData);
    if (auto* source = m_ReceivingImage ? m_ReceivingImage->GetComponent<DragIcon>() : nullptr)
        source->SetUserData(m_UserData);
}

std::shared_ptr<Engine::Sprite> DropIcon::GetSprite() const
{
    return m_ReceivingImage ? m_ReceivingImage->GetSprite() : nullptr;
}

DragIcon* DropIcon::GetDragMe(const Engine::PointerEvent& event)
{
    return event.pointerDrag ? event.pointerDrag->GetComponent<DragIcon>() : nullptr;
}

std::shared_ptr<Engine::Sprite> DropIcon::GetDropSprite(const Engine::PointerEvent& event)
{
    const DragIcon* source = GetDragMe(event);
    return source ? source->GetSprite() : nullptr;
}

void DropIcon::OnPointerEnter(Engine::PointerEvent& event)
{
    if (!m_Locked && GetDropSprite(event) && !GetDragMe(event)->GetLock())
        SetHighlighted(true);
}

void DropIcon::OnPointerExit(Engine::PointerEvent&)
{
    SetHighlighted(false);
}

void DropIcon::OnDrop(Engine::PointerEvent& event)
{
    if (m_Locked)
        return;
    DragIcon::DestroyIcon(event.pointerId);
    SetHighlighted(false);
    DragIcon* source = GetDragMe(event);
    // The pointer also drags over from an empty or locked source, but carries nothing then.
    if (!m_ReceivingImage || !source || source->GetLock() || !source->GetSprite())
        return;

    if (!onItemDrop.HasSubscribers())
        SetSprite(source->GetSprite());
    else if (source != GetComponent<DragIcon>())
        onItemDrop(this, source, std::any(source->GetUserData()));
    source->EndDrag(nullptr);
}

void DropIcon::DescribeFields(Engine::FieldList& fields)
{
    fields("m_ContainerImage", m_ContainerImage)("m_ReceivingImage", m_ReceivingImage);
    fields("m_HighLightColor", m_HighLightColor)("m_Locked", m_Locked);
}

void DropIcon::SetHighlighted(bool isHighlighted)
{
    if (!m_ContainerImage || std::exchange(m_IsHighlighted, isHighlighted) == isHighlighted)
        return;
    if (isHighlighted)
        m_NormalColor = m_ContainerImage->GetColor();
    m_ContainerImage->SetColor(isHighlighted ? m_HighLightColor : m_NormalColor);
}
