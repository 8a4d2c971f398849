#include "ui/drag/MyDragEvent.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace {

constexpr Vector3 ReducedScale{0.7f, 0.7f, 1};

} // namespace

void MyDragEvent::OnPointerDown(Engine::PointerEvent& event)
{
    if (m_Area)
        m_Offset = m_RectTransform->AnchoredPosition() - m_Area->ScreenToLocal(event.position, event.enterCamera);
}

void MyDragEvent::OnDrag(Engine::PointerEvent& event)
{
    if (m_Area)
        m_RectTransform->SetAnchoredPosition(m_Offset + m_Area->ScreenToLocal(event.position, event.enterCamera));
}

void MyDragEvent::OnPointerEnter(Engine::PointerEvent&)
{
    GetTransform()->SetLocalScale(ReducedScale);
}

void MyDragEvent::OnPointerExit(Engine::PointerEvent&)
{
    GetTransform()->SetLocalScale(Vector3(1));
}

void MyDragEvent::DescribeFields(Engine::FieldList& fields)
{
    fields("canvas", m_Area);
}
