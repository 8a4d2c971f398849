/*
 * Puts captions in the player's language into texts, either from code through SetLabel or from
 * scene data through LocalizedText, which fills its neighbour once on waking.
 */
#include "ui/screens/parts/Labels.h"

#include "battle/GameManager.h"
#include "engine/scene/Fields.h"
#include "framework/texts/GameEnum.h"
#include "framework/texts/GameText.h"
#include "ui/controls/GuiText.h"

namespace Client {

void SetLabel(Gui::GuiControl& control, std::string_view path, GameTextID id)
{
    control.Create<Gui::GuiText>(path)->SetText(GameText::GetText(id));
}

LocalizedText::TextId LocalizedText::TextId::FromJson(const Engine::Json& name)
{
    // Compares the name with the identifier of each id from 0 to GameTextCount - 1, so renaming an
    // id breaks the data that mentions it.
    for (int i = 0; i < GameTextCount; ++i)
        if (const auto id = static_cast<GameTextID>(i); GameEnum::Identifier(id) == name.AsString())
            return {id};
    throw Engine::DataError(Engine::Format("there is no text \"{0}\"", name.AsString()));
}

void LocalizedText::DescribeFields(Engine::FieldList& fields)
{
    fields("m_TextId", m_TextId)("m_English", m_English)("m_Chinese", m_Chinese);
}

void LocalizedText::Awake()
{
    auto* text = GetComponent<Engine::Text>();
    if (!text)
        return;
    // An id wins when the data also gives the two literal strings. The language is read only here,
    // so a later change of language leaves the caption as it is.
    if (m_TextId.value)
        text->SetText(GameText::GetText(*m_TextId.value));
    else
        text->SetText(GameManager::Instance().IsChineseLanguage() ? m_Chinese : m_English);
}

} // namespace Client
