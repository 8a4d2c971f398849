/*
 * Ties the main screen's buttons to the player's bags, weapon kinds, unlocks and fight mode. The
 * constructor reads the present state once, then listens to player and game events that keep the
 * badges, stock and mode label up to date. A click on a weapon kind goes through SelectBB to the
 * player, and the mark moves when the player accepts the change or reports one. The weapon button
 * shares one hide timer and one slide between clicks. Bullet buttons are found by the kind in
 * their stock data, so that data must be set before a lookup.
 */
#include "ui/screens/main/GuiMainWork.h"

#include "battle/GameManager.h"
#include "framework/Global.h"
#include "framework/texts/GameText.h"
#include "platform/AnalyticsEvents.h"
#include "player/MainPlayer.h"
#include "player/items/ClientWeapon.h"
#include "ui/screens/dialogs/SheetPrompt.h"
#include "ui/screens/equip/SheetEquip.h"
#include "ui/screens/guide/SheetGuide.h"
#include "ui/screens/inlay/SheetInlay.h"
#include "ui/screens/parts/Entrances.h"

namespace Client {

namespace {

constexpr Vector2 WeaponButtonStart{0, -200}; // canvas units from its place
constexpr float WeaponButtonSlideSeconds = 0.2f;
constexpr float WeaponButtonStaySeconds = 5;

// In the order of FightMode.
constexpr std::array FightModeTexts{GameTextID::AutoMode, GameTextID::HalfAutoMode, GameTextID::ManualMode};

// Throws std::out_of_range for a mode that has no text, since at() checks the index.
std::string FightModeName(FightMode mode)
{
    return GameText::GetText(FightModeTexts.at(static_cast<std::size_t>(mode)));
}

bool IsChipBagFull(const MainPlayer& player)
{
    return player.BagGetChipCount() >= MainPlayer::BagChipMaxCount;
}

} // namespace

GuiMainWork::GuiMainWork(Engine::Transform* window) : GuiImage(window)
{
    MainPlayer& player = *MainPlayer::Instance();
    GameManager& game = GameManager::Instance();

    m_WeaponButton->SetText(GameText::GetText(GameTextID::WeaponBtn));
    m_WeaponButton->FireOnClick([this] { OnClickWeaponButton(); });
    m_WeaponButton->SetVisible(false);

    m_ArmorButton->FireOnClick([this] { OnClickArmorButton(); });
    m_ArmorButton->SetLock(!player.GetUnlockFunction().CheckUnlock(UnlockFuncKind::PetButton));
    m_ArmorButton->SetFullVisible(player.BagCheckEquipFull(EquipType::Pet) ||
                                  player.BagCheckEquipFull(EquipType::Body));
    m_InlayButton->FireOnClick([this] { OnClickInlayButton(); });
    m_InlayButton->SetLock(!player.GetUnlockFunction().CheckUnlock(UnlockFuncKind::InlayButton));
    m_InlayButton->SetFullVisible(IsChipBagFull(player));

    // The child names count from 1 and the stock from 0, so bb1 gets stock 0 and bb4 gets stock 3;
    // each handler copies its own index.
    for (int index = 0; auto& button : m_BBs) {
        button = Create<GuiBulletButton>(Engine::Format("bb{0}", index + 1));
        button->SetData(player.GetBulletData(index));
        button->FireOnClick([this, index] { OnClickBulletButton(index); });
        ++index;
    }
    // Needs the stock set above, as SelectBB reads the kind from it.
    SelectBB(0);

    m_FightModeBtn->FireOnClick([this] { OnClickFightMode(); });
    // Draws the label once by hand, since the listener below hears only later changes.
    OnGameFightModeChanged(game.GetFightMode());

    Listen(game.onFightModeChanged, [this](FightMode mode) { OnGameFightModeChanged(mode); });
    Listen(player.onBulletValueChanged, [this](ClientBullet* stock) { OnBulletValueChanged(*stock); });
    Listen(player.onWeaponKindChanged, [this](WeaponKind kind) { OnWeaponKindChanged(kind); });
    Listen(player.onObtainItem, [this](ClientItem* item) { OnMainPlayerObtainItem(*item); });
    Listen(player.onRemoveItem, [this](ClientItem* item) { OnMainPlayerRemoveItem(*item); });
}

GuiMainWork::GuiBulletButton* GuiMainWork::FindBulletButton(WeaponKind kind) const
{
    for (const auto& button : m_BBs)
        if (button->Data()->GetWeaponKind() == kind)
            return button.get();
    return nullptr;
}

GuiMainWork::GuiBulletButton* GuiMainWork::FindBulletButton(UnlockFuncKind kind) const
{
    for (const auto& button : m_BBs)
        if (button->Data()->GetUnlockFuncKind() == kind)
            return button.get();
    return nullptr;
}

// Asks the player first and moves the mark only on a yes, so a refused change leaves the old mark.
// A button already marked asks nothing.
void GuiMainWork::SelectBB(int index)
{
    const GuiBulletButton& button = *m_BBs.at(index);
    const WeaponKind kind = button.Data()->GetWeaponKind();
    if (!button.Selected() && MainPlayer::Instance()->SelectWeaponKind(kind))
        SetSelectBB(kind);
}

// A kind that no button has leaves the marks alone; otherwise the loop marks one button and clears
// the rest.
void GuiMainWork::SetSelectBB(WeaponKind kind)
{
    if (const GuiBulletButton* chosen = FindBulletButton(kind))
        for (const auto& button : m_BBs)
            button->SetSelected(button.get() == chosen);
}

void GuiMainWork::ClearAllNewFlag()
{
    for (const auto& button : m_BBs)
        button->SetNewVisible(false);
}

// Pets and chips have fixed buttons, and other kinds are looked up among the bullet buttons. A
// function with no button here is ignored.
void GuiMainWork::OnUnlockFunction(const UnlockFunction::ClientFunc& func)
{
    if (func.CheckKind(UnlockFuncKind::PetButton))
        m_ArmorButton->Unlock();
    else if (func.CheckKind(UnlockFuncKind::InlayButton))
        m_InlayButton->Unlock();
    else if (GuiBulletButton* button = FindBulletButton(func.FuncKind()))
        button->Unlock();
}

void GuiMainWork::OnClickBulletButton(int index)
{
    MainPlayer& player = *MainPlayer::Instance();
    const GuideItem* step = player.GetGuide().Current();
    if (!step && SheetEquip::GetSheet()) {
        // An open list of weapons holds the kind locked, so it has to go first.
        SheetEquip::CloseSheet();
        SelectBB(index);
        m_WeaponButton->SetVisible(false);
        SheetEquip::OpenSheet(EquipType::Weapon);
        return;
    }

    // The kind is chosen before the guide branch below locks it.
    SelectBB(index);
    m_WeaponButton->SetVisible(true);
    if (!step) {
        SlideInWeaponButton();
    } else if (step->clientItem) {
        // An earlier click must not hide the button from under the mask.
        m_WBHideTimer.Kill();
        SheetGuide::ShowMask(m_WeaponButton.get(), HintArrow::Top,
                             GameText::Format(GameTextID::ClickToView, step->clientItem->GetName()));
        player.LockWeaponKind();
    }
}

void GuiMainWork::SlideInWeaponButton()
{
    // Ends a slide that is still running, so the next one does not take a halfway point for the
    // button's place.
    m_WBSlide.Complete();
    m_WBSlide = Entrances::Slide(*m_WeaponButton->Window(), WeaponButtonStart, WeaponButtonSlideSeconds);
    // The task is kept in a member so that a guide step can kill it.
    m_WBHideTimer = Framework::ScheduleManager::Schedule(Guard([this] { m_WeaponButton->SetVisible(false); }),
                                                         WeaponButtonStaySeconds);
}

void GuiMainWork::OnClickWeaponButton()
{
    ClearAllNewFlag();
    SheetEquip::OpenSheet(EquipType::Weapon);
}

void GuiMainWork::OnClickArmorButton()
{
    SheetEquip::OpenSheet(EquipType::Pet);
    m_ArmorButton->SetNewVisible(false);
}

void GuiMainWork::OnClickInlayButton()
{
    SheetInlay::OpenSheet();
    Global::AnalyticsEvent(AnalyticsEventID::UseItem, AnalyticsEventName::UseChip);
    m_InlayButton->SetNewVisible(false);
    MainPlayer::Instance()->GetGuide().FinishGuide();
}

void GuiMainWork::OnClickFightMode()
{
    GameManager& game = GameManager::Instance();
    // Steps through the modes in turn and wraps: index 2 gives (2 + 1) % 3 = 0. The label is left
    // to the mode-change event.
    const auto next = (static_cast<std::size_t>(game.GetFightMode()) + 1) % FightModeTexts.size();
    game.SetFightMode(static_cast<FightMode>(next));
}

void GuiMainWork::OnGameFightModeChanged(FightMode mode)
{
    m_FightModeBtn->SetText(FightModeName(mode));
}

void GuiMainWork::OnBulletValueChanged(const ClientBullet& stock)
{
    if (GuiBulletButton* button = FindBulletButton(stock.GetWeaponKind()))
        button->Refresh();
}

// Sorts the item by type: a weapon marks the button of its kind as new, other equipment the armour
// button, a chip the inlay button. Other items change nothing.
void GuiMainWork::OnMainPlayerObtainItem(ClientItem& item)
{
    const MainPlayer& player = *MainPlayer::Instance();
    // Takes null, which FindBulletButton gives when no button has the weapon's kind.
    const auto badge = [](GuiTipsButton* button, bool isFull) {
        if (button) {
            button->SetFullVisible(isFull);
            button->SetNewVisible(true);
        }
    };

    ClientEquip* equip = item.ToClientEquip();
    if (equip && equip->GetEquipType() == EquipType::Weapon) {
        OfferIfBetter(*equip);
        badge(FindBulletButton(equip->GetWeaponKind()), player.BagCheckEquipFull(equip->GetWeaponKind()));
    } else if (equip) {
        badge(m_ArmorButton.get(), player.BagCheckEquipFull(equip->GetEquipType()));
    } else if (item.ToClientChip()) {
        badge(m_InlayButton.get(), IsChipBagFull(player));
    }
}

// Offers to wear the weapon only if it is of the kind in use, the weapon guide is finished and it
// beats the worn weapon. The kind is tested first, so CompareBetter runs only for a weapon of that
// kind.
void GuiMainWork::OfferIfBetter(ClientEquip& weapon)
{
    MainPlayer& player = *MainPlayer::Instance();
    if (weapon.GetWeaponKind() != player.CurrentWeaponKind() || !player.GetGuide().IsFinish(GuideType::UseWeapon) ||
        !weapon.CompareBetter(player.GetWeapon()))
        return;
    // The prompt's callback runs after this call has returned, so it holds a shared reference to
    // the weapon instead of the bare one.
    SheetPrompt::OpenSheet(
        GameText::GetText(GameTextID::BetterTitle), GameText::Format(GameTextID::BetterThings, weapon.GetDesc()),
        [offered = Share(&weapon)] { MainPlayer::Instance()->WearEquip(offered.get()); }, nullptr);
}

// The item is still in its bag, which is about to have room.
void GuiMainWork::OnMainPlayerRemoveItem(ClientItem& item)
{
    const ClientEquip* equip = item.ToClientEquip();
    if (equip && equip->GetEquipType() == EquipType::Weapon) {
        // The badge is cleared without a recount, because the bag would still count this item.
        if (GuiBulletButton* button = FindBulletButton(equip->GetWeaponKind()))
            button->SetFullVisible(false);
    } else if (equip) {
        // One button stands for both pets and bodies.
        const EquipType other = equip->GetEquipType() == EquipType::Pet ? EquipType::Body : EquipType::Pet;
        // The bag losing the item will have room, so only the other bag can keep the badge:
        // removing a pet tests the bodies.
        m_ArmorButton->SetFullVisible(MainPlayer::Instance()->BagCheckEquipFull(other));
    } else if (item.ToClientChip()) {
        m_InlayButton->SetFullVisible(false);
    }
}

} // namespace Client
