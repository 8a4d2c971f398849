/*
 * Lists the player's figures as rows of icon, name and value. The view fills itself on
 * construction: RefreshUI clears the old rows, puts the attack and armour figures first and then
 * walks through the remaining property kinds. One ShowItem fetches and formats a total, then calls
 * the other, which builds the row and returns its value text for colouring.
 */
#include "ui/screens/records/SheetStatistics.h"

#include "framework/Global.h"
#include "framework/tables/items/PropertyReference.h"
#include "framework/texts/GameText.h"
#include "player/MainPlayer.h"
#include "player/progress/LevelData.h"
#include "ui/screens/parts/Entrances.h"
#include "ui/screens/parts/Labels.h"

namespace Client {

namespace {

// Most totals are zero for a long time; the others should stand out.
constexpr Engine::Color ZeroColor{0.52f, 0.58f, 0.76f, 1};

// Kinds outside this list hold fractions and are shown as percentages: a total of 0.25 reads 25%,
// while a Stability of 25 reads 25.
bool IsPlainNumber(PropertyKind kind)
{
    return kind == PropertyKind::Stability || kind == PropertyKind::AttackBasePoint || kind == PropertyKind::BulletCost;
}

} // namespace

GuiStatisticsView::GuiStatisticsView(Engine::Transform* window) : GuiViewGroup(window)
{
    RefreshUI();
}

void GuiStatisticsView::RefreshUI()
{
    const MainPlayer& player = *MainPlayer::Instance();
    ClearItems();
    ShowItem(PropertyKind::AttackBasePoint);
    // This row and the two after it borrow the icon of a related property. They bypass the total
    // lookup, and with it the colour for zero.
    ShowItem(GameText::GetText(GameTextID::Armour), std::to_string(player.CurHp()), PropertyKind::ArmorPoint);
    ShowItem(GameText::GetText(GameTextID::Attacklv), std::to_string(player.LevelAttack().Level()),
             PropertyKind::AttackBasePoint);
    ShowItem(GameText::GetText(GameTextID::Armourlv), std::to_string(player.LevelArmor().Level()),
             PropertyKind::ArmorPoint);

    // Starting at 1 leaves out the kind numbered 0. AttackBasePoint already stands in the first
    // row and would appear twice without the test.
    for (int number = 1; number < PropertyKindCount; ++number)
        if (const auto kind = static_cast<PropertyKind>(number);
            kind != PropertyKind::Luck && kind != PropertyKind::AttackBasePoint)
            ShowItem(kind);
}

void GuiStatisticsView::ShowItem(PropertyKind kind)
{
    const float total = MainPlayer::Instance()->GetPropertyTotalValue(kind);
    const std::string value =
        IsPlainNumber(kind) ? Engine::Format("{0:f0}", total) : Engine::Format("{0:f0}%", total * 100);
    Gui::GuiText& info = ShowItem(GameText::GetPropertyNameString(kind), value, kind);
    // The raw total is compared, not the text: 0.001 is rounded to 0% but keeps the normal colour.
    if (total == 0)
        info.SetColor(ZeroColor);
}

Gui::GuiText& GuiStatisticsView::ShowItem(std::string name, std::string value, PropertyKind iconKind)
{
    const auto row = Create<GuiControl>(CreateItem(0)->GetTransform());
    // A kind without a table entry still gets its row, with the icon left as it is.
    if (const PropertyReference* property = PropertyReference::GetReference(static_cast<int>(iconKind)))
        row->Create<Gui::GuiImage>("icon")->SetSprite(Global::LoadSprite("propertyicon", property->Icon));
    row->Create<Gui::GuiText>("name")->SetText(std::move(name));
    const auto info = row->Create<Gui::GuiText>("info");
    info->SetText(std::move(value));
    return *info;
}

SheetStatistics::SheetStatistics(Engine::Transform* window)
    : SheetButton(window, SheetLevel::Two, SheetType::Statistics)
{
    // The member initialiser has already built the view and its rows at this point.
    SetLabel(*m_View, "title", GameTextID::Statisticstitle);
    FireOnClick(CloseSheet);
    m_View->Create<Gui::GuiButton>("closebtn")->FireOnClick(CloseSheet);
    Entrances::Pop(*m_View->Window());
}

} // namespace Client
