/*
 * Runs a label through scaling, moving and fading, one phase after the other, as a routine that
 * StartPlay starts. Init must have supplied the text before that. The playing flag links Play with
 * OnDisable: a label disabled in mid-play is destroyed, while one that has finished survives and
 * goes to the callback.
 */
#include "ui/hints/HintText.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace Framework {

namespace {

// Calls `step` once a frame with the progress, at least once, and last with 1.
template <class Step>
Engine::Routine RunPhase(float seconds, Step step)
{
    float elapsed = 0;
    do {
        elapsed += Engine::Time::DeltaTime();
        // The frame's time is added before the step, so progress does not begin at 0. With 0.2
        // seconds and frames of 0.15 the steps get 0.75 and then 1, the clamp cutting off the
        // overshoot.
        step(Engine::Clamp01(elapsed / seconds));
        co_await Engine::NextFrame();
    } while (elapsed < seconds);
}

} // namespace

void HintText::Init(Engine::Text* text)
{
    m_Text = text;
    m_Text->SetRaycastTarget(false);
}

void HintText::StartPlay(Vector3 position, const std::string& text, const std::shared_ptr<Engine::Font>& font,
                         const HintInfo& info, OnFinished onFinished)
{
    // Leaves before the routine starts, so `onFinished` is not called in this case.
    if (!font)
        return;
    m_Text->SetFont(font);
    m_Text->SetText(text);
    m_Text->SetColor(info.color);
    m_Text->SetFontSize(info.fontSize < 0 ? font->Size() : info.fontSize);
    m_Text->SetFontStyle(info.fontStyle);
    m_Text->SetAlignment(info.align);
    m_Text->SetLineSpacing(info.lineSpacing);
    m_Text->SetSupportRichText(info.isRichText);
    StartRoutine(Play(position, info, std::move(onFinished)));
}

void HintText::DescribeFields(Engine::FieldList& fields)
{
    fields("m_Text", m_Text);
}

void HintText::Awake()
{
    m_CanvasGroup = GetComponent<Engine::CanvasGroup>();
}

// Hidden in mid-play, it would hang there frozen when its parent came back.
void HintText::OnDisable()
{
    // The flag is cleared as it is read, so the object is destroyed at most once for a play.
    if (std::exchange(m_IsPlaying, false))
        Engine::Destroy(GetSceneObject());
}

// The info is taken by value because the routine outlives the call of StartPlay, and its phases
// refer to this copy.
Engine::Routine HintText::Play(Vector3 position, HintInfo info, OnFinished onFinished)
{
    Engine::Transform& transform = *GetTransform();
    m_IsPlaying = true;
    // An earlier play ended with the group faded to 0.
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(1);
    transform.SetPosition(position);

    co_await RunPhase(info.scaleDuration, [&](float t) {
        transform.SetLocalScale(Vector3(Engine::Lerp(info.startScale, info.endScale, t)));
    });
    co_await RunPhase(info.moveDuration,
                      [&](float t) { transform.SetPosition(position + Vector3(info.moveOffset * t, 0)); });
    co_await RunPhase(info.fadeoutDuration, [&](float t) { SetAlpha(1 - t); });

    // This must come before the callback: if that deactivates the label, OnDisable would otherwise
    // destroy it.
    m_IsPlaying = false;
    if (onFinished)
        onFinished(GetSceneObject());
}

void HintText::SetAlpha(float alpha)
{
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(alpha);
    else
        m_Text->SetAlpha(alpha);
}

} // namespace Framework
