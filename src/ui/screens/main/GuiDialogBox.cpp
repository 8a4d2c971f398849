/*
 * Types out a dialogue row and hides the box when the row's time is up. ShowText fills the box,
 * resets the typing progress and starts the timer; OnUpdate then reveals the text bit by bit. The
 * button completes the timer early and calls ImmediateAI on the player.
 */
#include "ui/screens/main/GuiDialogBox.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/text/Strings.h"
#include "framework/tables/battle/DungeonReference.h"
#include "framework/texts/GameText.h"
#include "player/MainPlayer.h"

#include <algorithm>

namespace Client {

GuiDialogBox::GuiDialogBox(Engine::Transform* window) : GuiImage(window)
{
    if (auto* animator = GetComponent<Engine::Animator>())
        animator->SetSpeed(1);
    m_Know->SetText(GameText::GetText(GameTextID::IKnow));
    m_Know->FireOnClick([this] { OnClickKnow(); });
}

void GuiDialogBox::ShowText(const DungeonReference* row)
{
    if (!row)
        return;
    m_DR = row;
    SetVisible(true);
    m_Icon->SetSprite(row->GetIconSprite());
    m_Icon->SetNativeSize();
    m_Name->SetText(row->Name);
    m_Country->SetSprite(row->GetCountrySprite());
    m_Country->SetVisible(m_Country->GetSprite() != nullptr);

    m_StartTime = 0;
    m_WordLength = 0;
    m_DialogText->SetText("");
    m_Timer = Framework::ScheduleManager::Schedule(Guard([this] { Hide(); }), row->GetDuration());
}

void GuiDialogBox::OnUpdate(Gui::ControlBehaviour*)
{
    if (!m_DR)
        return;
    constexpr float TypingSeconds = DungeonReference::WordShowTime;
    // The cap keeps the share of typed text at 1 or less. Any text takes the same time, so 40
    // characters stand at 20 halfway through.
    m_StartTime = std::min(m_StartTime + Engine::Time::DeltaTime(), TypingSeconds);
    const auto length = static_cast<float>(Engine::Utf8::Length(m_DR->Dialog));
    // The text is set only when another character is due. Counting in UTF-8 characters, not bytes,
    // keeps a letter from being cut apart.
    if (const int typed = Engine::ToInt(m_StartTime / TypingSeconds * length); typed > m_WordLength) {
        m_WordLength = typed;
        m_DialogText->SetText(Engine::Utf8::Substring(m_DR->Dialog, 0, typed));
    }
}

void GuiDialogBox::Hide()
{
    // Without a row OnUpdate returns at once, which stops the typing.
    m_DR = nullptr;
    SetVisible(false);
}

void GuiDialogBox::OnClickKnow()
{
    m_Timer.Complete();
    MainPlayer::Instance()->ImmediateAI();
}

} // namespace Client
