/*
 * Glides a scrollbar to one of three page positions. Toggles, pointer releases and calls to
 * MoveToPage all end in OnToggle, which sets the target that Update then approaches. A press halts
 * the glide.
 */
#include "ui/scrolling/SliderControl.h"

#include "engine/backend/Input.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "framework/Log.h"

namespace {

constexpr float SMOOTH_TIME = 0.1f;
constexpr float ArrivalDistance = 0.01f;
constexpr float FlickPixels = 10;

} // namespace

void SliderControl::MoveToPage(int page)
{
    // A flick past either end stays on the last page there: 3 + 1 becomes 3.
    page = std::clamp(page, 1, PageCount);
    if (page <= std::ssize(m_Toggles))
        m_Toggles[page - 1]->SetIsOn(true);
    // A toggle that is already on reports no change, so the target is set directly too. Doing it
    // twice is harmless.
    OnToggle(page);
}

void SliderControl::OnToggle(int page)
{
    // Pages 1, 2 and 3 lie at 0, 0.5 and 1.
    if (page >= 1 && page <= PageCount)
        m_TargetValue = static_cast<float>(page - 1) / (PageCount - 1);
    else
        Framework::Log::ShowError("!!!!!");
    m_CurrentPage = page;
    m_NeedMove = true;
}

Vector2 SliderControl::GetMousePos()
{
    return Engine::Input::MousePosition();
}

void SliderControl::OnPointerDown(Engine::PointerEvent&)
{
    m_LastMousePos = GetMousePos();
    m_NeedMove = false;
}

void SliderControl::OnPointerUp(Engine::PointerEvent&)
{
    const float value = m_Scrollbar->Value();
    // Dragging right uncovers the page before. Without a flick, the limits 0.25 and 0.75 lie
    // midway between pages.
    if (std::abs(m_MoveDelta) > FlickPixels)
        MoveToPage(m_CurrentPage + (m_MoveDelta > 0 ? -1 : 1));
    else
        MoveToPage(value <= 0.25f ? 1 : value <= 0.75f ? 2 : 3);
    m_MoveSpeed = 0;
}

void SliderControl::DescribeFields(Engine::FieldList& fields)
{
    fields("m_Scrollbar", m_Scrollbar)("m_ScrollRect", m_ScrollRect)("group", m_Group);
}

void SliderControl::Start()
{
    for (Engine::Toggle* toggle : m_Group->GetSceneObject()->GetComponentsInChildren<Engine::Toggle>()) {
        m_Toggles.emplace_back(toggle);
        m_Connections += toggle->onValueChanged.Connect([this, page = static_cast<int>(m_Toggles.size())](bool isOn) {
            if (isOn)
                OnToggle(page);
        });
    }
    MoveToPage(1);
}

void SliderControl::Update()
{
    // Measured before the early return, since a flick happens while no glide is running.
    m_MoveDelta = GetMousePos().x - std::exchange(m_LastMousePos, GetMousePos()).x;
    if (!m_NeedMove)
        return;
    const float value = m_Scrollbar->Value();
    // Smoothing only creeps closer, so the last hundredth is jumped.
    m_NeedMove = std::abs(value - m_TargetValue) >= ArrivalDistance;
    m_Scrollbar->SetValue(
        m_NeedMove ? Engine::SmoothDamp(value, m_TargetValue, m_MoveSpeed, SMOOTH_TIME, Engine::Time::DeltaTime())
                   : m_TargetValue);
}
