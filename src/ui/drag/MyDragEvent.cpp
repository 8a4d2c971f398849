#include "ui/drag/MyDragEvent.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace {

constexpr Vector3 ImgReduceScale{0.7f, 0.7f, 1};

} // namespace

void MyDragEvent::OnPointerDown(Engine::PointerEvent& event)
{
    if (m_Canvas)
        m_Offset = m_RectTransform->AnchoredPosition() - m_Canvas->ScreenToLocal(event.position, event.enterCamera);
}

void MyDragEvent::OnDrag(Engine::PointerEvent& event)
{
    if (m_Canvas)
        m_RectTransform->SetAnchoredPosition(m_Offset + m_Canvas->ScreenToLocal(event.position, event.enterCamera));
}

void MyDragEvent::OnPointerEnter(Engine::PointerEvent&)
{
    GetTransform()->SetLocalScale(ImgReduceScale);
}

void MyDragEvent::OnPointerExit(Engine::PointerEvent&)
{
    GetTransform()->SetLocalScale(Vector3(1));
}

void MyDragEvent::DescribeFields(Engine::FieldList& fields)
{
    fields("canvas", m_Canvas);
}
