/*
 * Asks a question and runs the action that belongs to the button pressed. OpenSheet opens the
 * sheet and Init fills it, so the actions are in place before a click arrives.
 */
#include "ui/screens/dialogs/SheetPrompt.h"

#include "framework/texts/GameText.h"
#include "ui/screens/parts/Entrances.h"

namespace Client {

SheetPrompt* SheetPrompt::OpenSheet(const std::string& title, const std::string& message, Action onConfirm,
                                    Action onCancel)
{
    SheetPrompt* prompt = SheetControl::OpenSheet();
    // A sheet that failed to open is returned as null, and neither action runs.
    if (prompt)
        prompt->Init(title, message, std::move(onConfirm), std::move(onCancel));
    return prompt;
}

SheetPrompt::SheetPrompt(Engine::Transform* window) : SheetControl(window, SheetLevel::Four, SheetType::Prompt)
{
    m_ConfrimBtn->SetText(GameText::GetText(GameTextID::ConfirmBtnText));
    m_CancelBtn->SetText(GameText::GetText(GameTextID::CancelBtn));
    for (const auto& button : {m_ConfrimBtn, m_CancelBtn})
        button->FireOnClick([this](Gui::GuiButton* clicked, const std::any&) { OnClickButton(clicked); });
    Entrances::Grow(*window);
}

void SheetPrompt::Init(const std::string& title, const std::string& message, Action onConfirm, Action onCancel)
{
    m_Title->SetText(title);
    // The bar behind the title is hidden along with an empty title.
    m_TitleBar->SetVisible(!title.empty());
    m_Message->SetText(message);
    m_OnConfirm = std::move(onConfirm);
    m_OnCancel = std::move(onCancel);
}

void SheetPrompt::OnClickButton(const Gui::GuiButton* button)
{
    // Works on a copy, because the action may open another prompt and so replace the stored
    // actions while it runs. An empty action just closes the prompt.
    if (const Action action = button == m_ConfrimBtn.get() ? m_OnConfirm : m_OnCancel)
        action();
    // The action may have put another prompt in this one's place.
    if (GetSheet() == this)
        CloseSheet();
}

} // namespace Client
