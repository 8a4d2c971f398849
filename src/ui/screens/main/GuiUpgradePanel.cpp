/*
 * Sells armour and attack levels from two tabs, with the group of the chosen tab on view. Init
 * ties a group to its level data and must run before a refresh or purchase. Pressing the button
 * starts a timer that OnUpdate turns into repeated purchases, while a click ends the timer and
 * buys once. Both ways end in Upgarade, which checks the price, pays, adds the level and redraws
 * the group.
 */
#include "ui/screens/main/GuiUpgradePanel.h"

#include "engine/core/Time.h"
#include "engine/core/text/Format.h"
#include "framework/Global.h"
#include "framework/tables/items/UpgradeReference.h"
#include "framework/tables/rules/MiscReference.h"
#include "framework/texts/GameText.h"
#include "player/MainPlayer.h"
#include "player/progress/LevelData.h"
#include "ui/screens/parts/Labels.h"

namespace Client {

GuiUpgradePanel::GuiUpgradePanel(Engine::Transform* window) : GuiControl(window)
{
    const MainPlayer& player = *MainPlayer::Instance();
    m_Group1->Init(player.LevelArmor(), Create<Gui::GuiText>("Check1/Level/Text"));
    m_Group2->Init(player.LevelAttack(), Create<Gui::GuiText>("Check2/Level/Text"));

    for (const auto& tab : {m_Check1, m_Check2})
        tab->FireOnValueChanged([this](auto&&...) { OnCheckValueChanged(); });
    m_Check1->SetGroupAllowSwitchOff(false);
    SetCheck2(true);
    // Sets the groups even if SetCheck2 changed nothing and so raised no event.
    OnCheckValueChanged();
}

void GuiUpgradePanel::RefreshUI(bool onlyGreenArrow)
{
    m_Group1->RefreshUI(onlyGreenArrow);
    m_Group2->RefreshUI(onlyGreenArrow);
}

void GuiUpgradePanel::OnCheckValueChanged()
{
    m_Group1->SetVisible(m_Check1->Check());
    m_Group2->SetVisible(m_Check2->Check());
}

GuiUpgradePanel::UpgradeItem::UpgradeItem(Engine::Transform* window) : GuiControl(window)
{
    SetLabel(*this, "Cost/Costtext", GameTextID::Cost);
    Listen(m_Btn->onPointerDown, [this](Engine::PointerEvent&) { OnBtnDown(); });
    Listen(m_Btn->onPointerUp, [this](Engine::PointerEvent&) { OnBtnUp(); });
    m_Btn->FireOnClick([this] { OnClickBtn(); });
}

void GuiUpgradePanel::UpgradeItem::OnClickBtn()
{
    OnBtnUp();
    Upgarade();
}

void GuiUpgradePanel::UpgradeItem::Init(const LevelData& level, std::shared_ptr<Gui::GuiText> levelText)
{
    m_LevelData = &level;
    m_LevelText = std::move(levelText);
    m_Btn->SetText(level.Name());
    RefreshUI(false);
}

std::optional<int> GuiUpgradePanel::UpgradeItem::Price() const
{
    const UpgradeReference* next = m_LevelData->GetNextReference();
    if (!next)
        return std::nullopt;
    return next->Cost(m_LevelData->IsArmorLevel() ? MiscReference::UpgradeArmorBaseCost()
                                                  : MiscReference::UpgradeAttackBaseCost());
}

void GuiUpgradePanel::UpgradeItem::RefreshUI(bool onlyGreenArrow)
{
    const std::optional<int> price = Price();
    if (!onlyGreenArrow) {
        m_LevelText->SetText(std::to_string(m_LevelData->Level()));
        // The power is a bonus on top of 1, so 0.25 shows as 125%.
        m_ValueText->SetText(Engine::Format("{0:f0}%", (m_LevelData->GetPower() + 1) * 100));
        m_CostText->SetText(price ? Global::ConvertNumber(*price) : GameText::GetText(GameTextID::MaxLevel));
    }

    // At the highest level there is no price, so this is false and the button is disabled, but the
    // cost text stays yellow, not red.
    const bool isAffordable = price && MainPlayer::Instance()->Money() >= *price;
    m_Btn->SetEnable(isAffordable);
    m_GreenArrow->SetVisible(isAffordable);
    m_CostText->SetColor(isAffordable || !price ? Engine::Color::Yellow : Engine::Color::Red);
}

void GuiUpgradePanel::UpgradeItem::Upgarade()
{
    MainPlayer& player = *MainPlayer::Instance();
    const std::optional<int> price = Price();
    // Leaves before a level is added when there is no next level or the payment is refused.
    if (!price || !player.Shopping(*price))
        return;

    Global::PlayUIEffect(m_Btn->Window(), Vector3(0), "UI_anniu_shengji");
    if (m_LevelData->IsAttackLevel())
        player.AddAttackLevel(1);
    else
        player.AddArmorLevel(1);
    // Level, value and price have changed, which the arrow-only refresh leaves alone.
    RefreshUI(false);
}

void GuiUpgradePanel::UpgradeItem::OnUpdate(Gui::ControlBehaviour*)
{
    if (!m_PressTime)
        return;
    // The test uses the time before this frame, and a purchase takes 0.2 off instead of clearing
    // it, so an excess carries over. With frames of 0.1 the time runs 0, 0.1, 0.2, and the next
    // frame buys and leaves 0.2 + 0.1 - 0.2 = 0.1.
    const bool isDue = *m_PressTime >= PRESS_DURATION;
    *m_PressTime += Engine::Time::DeltaTime() - (isDue ? PRESS_DURATION : 0);
    if (isDue)
        Upgarade();
}

} // namespace Client
