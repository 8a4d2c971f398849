/*
 * Describes the chosen chip, shows how full the bag is, and handles selling and moving the chip.
 * ShowItem stores the chip with its part, and later clicks act on that pair: a part that is a hole
 * means take down, any other means install in an empty hole. The description lines are copies of a
 * hidden template and are rebuilt for each chip.
 */
#include "ui/screens/inlay/GuiInlayInfoGroup.h"

#include "framework/texts/GameColor.h"
#include "framework/texts/GameText.h"
#include "player/MainPlayer.h"
#include "ui/hints/TextManager.h"
#include "ui/screens/parts/Selling.h"

namespace Client {

GuiInlayInfoGroup::GuiInlayInfoGroup(Engine::Transform* window) : GuiControl(window)
{
    m_SellBtn->SetText(GameText::GetText(GameTextID::SellBtn));
    m_SellBtn->FireOnClick([this] { OnClickSellBtn(); });
    m_EquipBtn->SetText(GameText::GetText(GameTextID::EquipBtn));
    m_EquipBtn->FireOnClick([this] { OnClickEquipBtn(); });
    // Starts with nothing chosen, which keeps both buttons off until a box is selected.
    ShowItem(nullptr, HolePart::MaxValue);
    RefreshUI();
}

void GuiInlayInfoGroup::RefreshUI()
{
    ShowCount(MainPlayer::Instance()->BagGetChipCount());
}

void GuiInlayInfoGroup::ShowCount(int chipCount)
{
    m_Count->SetText(Engine::Format("<color=#dffa5d>{0}</color>/{1}", chipCount, MainPlayer::BagChipMaxCount));
    // Red starts when the count reaches the limit, not only when it passes it.
    m_Count->SetColor(chipCount < MainPlayer::BagChipMaxCount ? Engine::Color::White : Engine::Color::Red);
}

void GuiInlayInfoGroup::ShowItem(ClientChip* chip, HolePart part)
{
    m_Chip = Share(chip);
    m_HodePart = part;
    const bool isInHole = HoleGroup::IsHole(part);
    // A chip in a hole has to be taken down before it can be sold. The equip button must be off
    // without a chip, because its handler does not test for one.
    m_SellBtn->SetEnable(chip && !isInHole);
    m_EquipBtn->SetEnable(chip != nullptr);
    m_ClipName->SetVisible(chip != nullptr);
    m_Picture->SetVisible(chip != nullptr);
    m_EmptyNote->SetVisible(!chip);
    if (chip) {
        m_EquipBtn->SetText(GameText::GetText(isInHole ? GameTextID::Takedown : GameTextID::Install));
        m_ClipName->SetText(chip->ChipName());
        m_Picture->SetSprite(chip->GetIconSprite());
    }
    m_ScrollView->ShowItem(chip);
}

void GuiInlayInfoGroup::SellChip(ClientChip& chip)
{
    // A negative index means that the chip is in no hole. This is looked up at the time of sale,
    // not taken from the part stored when the chip was shown.
    Selling::SellUnlessInUse(chip, MainPlayer::Instance()->GetHoleGroup().FindHoleIndex(chip.UniqueId()) >= 0);
}

void GuiInlayInfoGroup::OnClickSellBtn() const
{
    // The callback holds its own share of the chip, so another selection in the meantime cannot
    // change what is sold.
    if (m_Chip)
        Selling::AskIfPrecious(*m_Chip, [chip = m_Chip] { SellChip(*chip); });
}

void GuiInlayInfoGroup::OnClickEquipBtn() const
{
    MainPlayer& player = *MainPlayer::Instance();
    // The hole test comes first, so a chip already in a hole is taken down even when there are
    // empty holes. With no hole free, GetEmptyHolePart gives a part that is not a hole, and the
    // hint appears.
    if (HoleGroup::IsHole(m_HodePart))
        player.UnsetHoleChip(m_HodePart);
    else if (const HolePart empty = player.GetEmptyHolePart(); HoleGroup::IsHole(empty))
        player.SetupHoleChip(empty, m_Chip.get());
    else
        Framework::TextManager::ShowHintText(GameColor::TextError, true, GameText::GetText(GameTextID::ChipHoleFull));
}

GuiInlayInfoGroup::GuiScrollView::GuiScrollView(Engine::Transform* window) : GuiControl(window)
{
    m_TempItem->SetVisible(false);
}

void GuiInlayInfoGroup::GuiScrollView::ShowItem(const ClientChip* chip)
{
    RemoveAll();
    if (!chip)
        return;
    // Each value gets a line of its own: a chip with one property of two values and one passive
    // skill shows three lines.
    for (const auto& [kind, values] : chip->Properties())
        for (const float value : values)
            CreateItem(
                Engine::Format(GameText::GetPropertyDisplayString(kind), ClientItem::ToDisplayValue(kind, value)),
                GameColor::UIProperty);
    for (int index = 0; index < chip->PSList().Count(); ++index)
        CreateItem(chip->PSList().GetPassiveSkill(index)->GetFormatText(), GameColor::UIPassive);
}

void GuiInlayInfoGroup::GuiScrollView::RemoveAll()
{
    // The exchange empties the member before the first line is destroyed, so the list never holds
    // destroyed lines.
    for (const auto& line : std::exchange(m_Lines, {}))
        line->Destroy();
}

void GuiInlayInfoGroup::GuiScrollView::CreateItem(std::string text, Engine::Color color)
{
    // The copy goes under the template's own parent and is made visible afterwards, since the
    // template is kept hidden.
    const Engine::SceneObject* copy =
        Engine::Instantiate(*m_TempItem->Window()->GetSceneObject(), m_TempItem->ParentWindow());
    const auto& line = m_Lines.emplace_back(Create<GuiShowItem>(copy->GetTransform()));
    line->SetVisible(true);
    line->SetText(std::move(text));
    line->SetColor(color);
}

} // namespace Client
