/*
 * Runs one advertisement until it ends. Awake connects the buttons, Update counts unscaled time,
 * and Close hides and destroys the object before it raises onClosed. When the time runs out,
 * onFinished comes first, so a listener learns of the full viewing before the end; the close
 * button goes straight to Close.
 */
#include "platform/desktop/AdView.h"

#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

void AdView::DescribeFields(Engine::FieldList& fields)
{
    fields("m_Seconds", m_Seconds)("m_Clip", m_Clip)("m_Countdown", m_Countdown)("m_Dial", m_Dial);
    fields("m_CloseButton", m_CloseButton)("m_Picture", m_Picture);
}

void AdView::Awake()
{
    if (m_CloseButton)
        m_Connections += m_CloseButton->onClick.Connect([this] { Close(); });
    if (m_Picture)
        m_Connections += m_Picture->onClick.Connect([this] { onClicked(); });
    if (m_Seconds > 0)
        ShowCountdown();
}

void AdView::Update()
{
    if (m_Seconds <= 0 || Engine::Application::IsHidden())
        return;

    // The battle goes on behind it, and its slow motion must not stretch the clip.
    if (m_Clip && Engine::Time::Scale() > 0)
        m_Clip->SetSpeed(1 / Engine::Time::Scale());
    // Unscaled, to match the corrected clip: at a time scale of 0.25 the clip gets speed 4, and
    // 0.25 times 4 is normal speed.
    m_Elapsed += Engine::Time::UnscaledDeltaTime();
    ShowCountdown();
    if (m_Elapsed >= m_Seconds) {
        onFinished();
        Close();
    }
}

// Callers make sure that m_Seconds is above 0, as it is the divisor here. Rounding up keeps the
// number above 0 until the time is over: with 0.8 of 15 seconds left it shows 1, and the dial is
// filled to about 0.05.
void AdView::ShowCountdown()
{
    const float secondsLeft = std::max(0.f, m_Seconds - static_cast<float>(m_Elapsed));
    m_Countdown->SetText(std::to_string(Engine::ToInt(std::ceil(secondsLeft))));
    m_Dial->SetFillAmount(secondsLeft / m_Seconds);
}

void AdView::Close()
{
    // Deactivated before onClosed is raised, so a listener that opens the next advertisement is
    // not refused because of this one.
    GetSceneObject()->SetActive(false);
    Engine::Destroy(GetSceneObject());
    onClosed();
}
