/*
 * Shows progress and a yes-or-no question on one shared screen that is built on demand. OpenSheet
 * returns the screen held in s_Instance or creates it there, and CloseSheet empties that slot.
 * Awake connects both buttons to Answer, which hands the player's choice to the callback that
 * OpenHintBox stored.
 */
#include "framework/startup/UISheetLoading.h"

#include "battle/GameManager.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Require.h"
#include "engine/scene/Template.h"
#include "framework/texts/GameText.h"
#include "ui/GuiCanvas.h"

namespace Framework {

namespace {

constexpr Vector3 PlaceOnCanvas{0, 0, 10};

Engine::RunLocal<Engine::Ref<UISheetLoading>> s_Instance;

void ShowProgress(Engine::Image& bar, Engine::Text& label, float perc)
{
    // The label rounds down: 0.996 reads 99%, and 100% appears once perc reaches 1.
    bar.SetFillAmount(perc);
    label.SetText(Engine::Format("{0}%", Engine::FloorToInt(perc * 100)));
}

} // namespace

UISheetLoading& UISheetLoading::OpenSheet()
{
    if (!IsOpen()) {
        auto* object = Engine::Instantiate(Engine::ResolveAsset<Engine::Template>("builtin/UISheetLoading")->Root());
        object->SetActive(true);
        *s_Instance = object->GetComponent<UISheetLoading>();

        auto* transform = object->GetTransform();
        transform->SetParent(Gui::GuiCanvas::CanvasT());
        transform->SetLocalScale(Vector3(1));
        transform->SetLocalPosition(PlaceOnCanvas);
        if (auto* rect = Engine::RectTransform::Of(transform)) {
            rect->SetPivot(Vector2(0));
            rect->SetOffsets(Vector2(0), Vector2(0));
        }
    }
    return **s_Instance;
}

void UISheetLoading::CloseSheet()
{
    // The slot is emptied before the object is destroyed, so IsOpen is already false by then and a
    // later OpenSheet builds a new screen. A second close finds null and does nothing.
    if (const auto sheet = std::exchange(*s_Instance, nullptr))
        Engine::Destroy(sheet->GetSceneObject());
}

bool UISheetLoading::IsOpen()
{
    return s_Instance->Get() != nullptr;
}

void UISheetLoading::SetLoadPerc(float perc)
{
    ShowProgress(*m_ProgressCur, *m_TextPercCur, perc);
}

void UISheetLoading::SetTotalProgress(float perc)
{
    // Goes by the fraction on each call, so Reset hides the total until a value above 0 arrives.
    m_Content->SetActive(perc > 0);
    ShowProgress(*m_ProgressAll, *m_TextPercAll, perc);
}

void UISheetLoading::SetTips(std::string msg)
{
    m_Tips->SetText(std::move(msg));
}

void UISheetLoading::Reset()
{
    SetLoadPerc(0);
    SetTotalProgress(0);
    SetTips({});
}

void UISheetLoading::OpenHintBox(std::function<void(bool)> onConfirm, const std::string& msg)
{
    TriggerHintBox(true);
    // The text outlasts a question: an empty msg shows whatever SetQuestion wrote last, or the
    // template's own text if it wrote none.
    if (!msg.empty())
        SetQuestion(msg);
    m_OnConfirmClick = std::move(onConfirm);
}

void UISheetLoading::TriggerHintBox(bool show)
{
    m_HintBox->SetActive(show);
}

void UISheetLoading::DescribeFields(Engine::FieldList& fields)
{
    // Awake dereferences these references without checking them, so they must be filled before it
    // runs.
    fields("hint_box", m_HintBox)("confirm", m_ConfirmButton)("cancel", m_CancelButton);
    fields("mProgressAll", m_ProgressAll)("mTextPercAll", m_TextPercAll)("content", m_Content);
    fields("mProgressCur", m_ProgressCur)("mTextPercCur", m_TextPercCur);
    fields("tips", m_Tips)("chineseQuestion", m_ChineseQuestion);
}

void UISheetLoading::Awake()
{
    using namespace Client;
    BindButton(*m_ConfirmButton, GameText::GetText(GameTextID::ConfirmBtnText), true);
    BindButton(*m_CancelButton, GameText::GetText(GameTextID::CancelBtn), false);
    // Replaces the template's question for Chinese; in other languages the template's text stays.
    if (GameManager::Instance().IsChineseLanguage())
        SetQuestion(m_ChineseQuestion);
    TriggerHintBox(false);
    Reset();
}

void UISheetLoading::BindButton(Engine::Button& button, std::string caption, bool answer)
{
    Engine::Require<Engine::Text>(*button.GetTransform(), "Text").SetText(std::move(caption));
    m_Connections += button.onClick.Connect([this, answer] { Answer(answer); });
}

void UISheetLoading::SetQuestion(const std::string& question)
{
    Engine::Require<Engine::Text>(*m_HintBox->GetTransform(), "HintText1").SetText(question);
}

void UISheetLoading::Answer(bool yes)
{
    // Hidden before the callback runs, because a callback that opens the next question would
    // otherwise have its box hidden again straight away.
    TriggerHintBox(false);
    // A copy, because the callback may ask the next question.
    if (const auto callback = m_OnConfirmClick)
        callback(yes);
}

} // namespace Framework
