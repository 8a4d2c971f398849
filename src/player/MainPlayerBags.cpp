/*
 * Moves items into and out of the equipment bag and the chip bag, between the chip bag and the
 * holes, and out for money. `AddItemToBag` offers an item to the chip bag and then to the
 * equipment bag, and the first that takes it ends the search. Both adders strike the item from
 * `m_ExpectedItems` before they look for room, while the bags written to a save are built from
 * copies under the same `HasRoom` rule. Handlers hear of an arrival once the item is in its bag,
 * and of a removal while it is still there.
 */
#include "player/MainPlayer.h"

#include "framework/enums/GameEnums.h"
#include "framework/tables/items/SellReference.h"
#include "framework/texts/GameColor.h"
#include "framework/texts/GameText.h"
#include "player/items/ClientEquip.h"
#include "player/items/ItemManager.h"
#include "ui/hints/ScrollHintText.h"
#include "ui/hints/TextManager.h"

namespace Client {

using Framework::ScrollHintText;
using Framework::TextManager;

namespace {

template <class Item>
using Bag = std::vector<std::shared_ptr<Item>>;

// A linear search; the position it gives holds only until the bag is next changed or sorted.
template <class Item>
int IndexOf(const Bag<Item>& bag, std::uint32_t uid)
{
    const auto item = std::ranges::find(bag, uid, &Item::UniqueId);
    return item == bag.end() ? -1 : static_cast<int>(item - bag.begin());
}

template <class Item>
bool Remove(Bag<Item>& bag, std::uint32_t uid, const Engine::Event<ClientItem*>& onRemove)
{
    const int index = IndexOf(bag, uid);
    if (index < 0)
        return false;
    // A handler may sort the bag.
    const std::shared_ptr<Item> item = bag[index];
    // The local share keeps the item alive through the handlers and the erase, which looks for the
    // pointer because the index may have gone stale.
    onRemove(item.get());
    std::erase(bag, item);
    return true;
}

template <class Item>
void SortBestFirst(Bag<Item>& bag)
{
    // Equals stay in the order of their making, so that a list does not shuffle each time it is opened.
    std::ranges::sort(bag, {}, [](const auto& item) {
        // The tuple sorts upward, so quality and level are negated: quality 3, level 2 gives (-3,
        // -2, id) and stands before quality 3, level 1 with (-3, -1, id). The values are widened
        // first, as negating the lowest int would overflow.
        return std::tuple(-std::int64_t{item->GetQuality()}, -std::int64_t{item->GetLevel()}, item->UniqueId());
    });
}

bool HasRoom(const Bag<ClientEquip>& bag, const ClientEquip& equip)
{
    // With ten N_WEAPON items held, an eleventh is refused while an S_WEAPON one still fits.
    const EquipType type = equip.GetEquipType();
    const auto isAlike = [&](const auto& held) {
        return held->GetEquipType() == type &&
               (type != EquipType::Weapon || held->GetWeaponKind() == equip.GetWeaponKind());
    };
    return std::ranges::count_if(bag, isAlike) < MainPlayer::BagEquipMaxCount;
}

bool HasRoom(const Bag<ClientChip>& bag, const ClientChip&)
{
    return std::ssize(bag) < MainPlayer::BagChipMaxCount;
}

// The bag comes by value, so only a copy grows. Each arrival is measured against the copy with the
// earlier arrivals in it: with nine alike held and two more expected, the first fits and the
// second is left out. The cast passes over items of the other kind.
template <class Item>
Bag<Item> WithArrivals(Bag<Item> bag, const Bag<ClientItem>& arrivals)
{
    for (const auto& arrival : arrivals)
        if (auto item = std::dynamic_pointer_cast<Item>(arrival); item && HasRoom(bag, *item))
            bag.push_back(std::move(item));
    return bag;
}

void ShowDiscarded(GameTextID reason, const ClientItem& item)
{
    ScrollHintText::ShowText(GameColor::TextWaring, GameText::GetText(reason));
    ScrollHintText::ShowText(GameColor::TextWaring, GameText::Format(GameTextID::Discarded, item.GetName()));
}

} // namespace

bool MainPlayer::BagAddEquip(std::shared_ptr<ClientEquip> equip)
{
    if (!equip)
        return false;
    // Struck off before the check for room, or an item dropped by a full bag would go on being
    // counted by every save.
    std::erase(m_ExpectedItems, equip);
    if (!HasRoom(m_EquipBag, *equip)) {
        ShowDiscarded(GameTextID::EquipBgaFull, *equip);
        return false;
    }
    onObtainItem(m_EquipBag.emplace_back(std::move(equip)).get());
    return true;
}

bool MainPlayer::BagCreateEquip(int id, int level)
{
    return BagAddEquip(ItemManager::CreateEquip(id, level));
}

bool MainPlayer::BagRemoveEquip(std::uint32_t uid)
{
    return Remove(m_EquipBag, uid, onRemoveItem);
}

int MainPlayer::BagGetEquipCount(EquipType type) const
{
    return static_cast<int>(std::ranges::count(m_EquipBag, type, &ClientEquip::GetEquipType));
}

int MainPlayer::BagGetEquipCount(WeaponKind kind) const
{
    return static_cast<int>(std::ranges::count_if(m_EquipBag, [&](const auto& equip) {
        return equip->GetEquipType() == EquipType::Weapon && equip->GetWeaponKind() == kind;
    }));
}

int MainPlayer::BagFindEquipIndex(std::uint32_t uid) const
{
    return IndexOf(m_EquipBag, uid);
}

ClientEquip* MainPlayer::BagFindEquip(const std::function<bool(ClientEquip*)>& match) const
{
    for (const auto& equip : m_EquipBag)
        if (match(equip.get()))
            return equip.get();
    return nullptr;
}

ClientEquip* MainPlayer::BagFindEquip(int equipId) const
{
    // Several items may share an id; the first in bag order wins, which right after a sort is the
    // best of them.
    return BagFindEquip([&](const ClientEquip* equip) { return equip->Id() == equipId; });
}

void MainPlayer::BagSortEquip()
{
    SortBestFirst(m_EquipBag);
}

void MainPlayer::BagForEachEquip(const std::function<void(int, ClientEquip*)>& action) const
{
    for (int i = 0; action && i < std::ssize(m_EquipBag); ++i)
        action(i, m_EquipBag[i].get());
}

ClientEquip* MainPlayer::BagFindReadyWeapon(WeaponKind kind) const
{
    return BagFindEquip([&](const ClientEquip* equip) { return equip->IsReady() && equip->GetWeaponKind() == kind; });
}

void MainPlayer::BagSetWeaponReady(ClientEquip* newEquip)
{
    if (!newEquip || newEquip->IsReady() || newEquip->GetEquipType() == EquipType::Body)
        return;
    // The old weapon is cleared before the new one is set. The other way round, the search could
    // find the new one and clear that.
    if (ClientEquip* oldEquip = BagFindReadyWeapon(newEquip->GetWeaponKind()))
        oldEquip->SetIsReady(false);
    newEquip->SetIsReady(true);
}

bool MainPlayer::BagAddChip(std::shared_ptr<ClientChip> chip)
{
    if (!chip)
        return false;
    std::erase(m_ExpectedItems, chip);
    if (!HasRoom(m_ChipBag, *chip)) {
        ShowDiscarded(GameTextID::CoreBagFull, *chip);
        return false;
    }
    onObtainItem(m_ChipBag.emplace_back(std::move(chip)).get());
    return true;
}

bool MainPlayer::BagRemoveChip(std::uint32_t uid)
{
    return Remove(m_ChipBag, uid, onRemoveItem);
}

void MainPlayer::BagSortChip()
{
    SortBestFirst(m_ChipBag);
}

void MainPlayer::ExpectItem(const std::shared_ptr<ClientItem>& item)
{
    // The same item expected twice would be written twice into a save.
    if (item && std::ranges::find(m_ExpectedItems, item) == m_ExpectedItems.end())
        m_ExpectedItems.push_back(item);
}

Bag<ClientEquip> MainPlayer::ExpectedEquipBag() const
{
    return WithArrivals(m_EquipBag, m_ExpectedItems);
}

Bag<ClientChip> MainPlayer::ExpectedChipBag() const
{
    return WithArrivals(m_ChipBag, m_ExpectedItems);
}

bool MainPlayer::AddItemToBag(std::shared_ptr<ClientItem> item, bool showHint)
{
    // Each bag refuses the null that an item of the other kind converts to.
    if (!item || !(BagAddChip(Share(item->ToClientChip())) || BagAddEquip(Share(item->ToClientEquip()))))
        return false;
    // Reached only once a bag has taken the item, so a dropped one brings neither this hint nor a
    // guide step.
    if (showHint)
        TextManager::ShowHintText(GameColor::TextGetItem, false, GameText::GetText(GameTextID::GetGoodsToBag),
                                  item->GetName());
    m_Guide.AddGuide(item.get());
    return true;
}

bool MainPlayer::RemoveItemFromBag(ClientItem* item)
{
    return item &&
           (item->GetItemKind() == ItemKind::Chip ? BagRemoveChip(item->UniqueId()) : BagRemoveEquip(item->UniqueId()));
}

bool MainPlayer::IsInBag(const ClientItem* item) const
{
    return item && (IndexOf(m_EquipBag, item->UniqueId()) >= 0 || IndexOf(m_ChipBag, item->UniqueId()) >= 0);
}

bool MainPlayer::SellItem(ClientItem* item)
{
    // A prompt may outlive its item.
    if (!IsInBag(item))
        return false;
    const SellReference* row =
        SellReference::FindSellReference(item->GetItemKind(), item->GetQuality(), item->GetLevel());
    if (!row) {
        TextManager::ShowHintText(GameColor::TextError, true, GameText::GetText(GameTextID::SellFailed),
                                  item->GetName());
        return false;
    }
    if (row->GetCurrencyType() != CurrencyType::Money)
        return false;

    // The hint reads the name before the item leaves, since the bag may hold its last share. The
    // removal comes at the end for the same reason.
    TextManager::ShowHintText(GameColor::TextWaring, true, GameText::GetText(GameTextID::SellSucceed), item->GetName());
    AddMoney(row->SaleCost);
    ExecuteMission(MissionKind::SellItem, 1);
    return RemoveItemFromBag(item);
}

bool MainPlayer::SetupHoleChip(HolePart part, ClientChip* chip)
{
    // Taken before the removal, which would otherwise free a chip that only the bag owns.
    const auto held = Share(chip);
    // The chip leaves first, so that a full bag has room for the one that it replaces.
    if (!chip || !HoleGroup::IsHole(part) || !BagRemoveChip(chip->UniqueId()))
        return false;
    // An empty hole has no chip to give back, and the call then changes nothing. With 20 chips in
    // the bag, the removal above leaves 19, and the replaced chip makes it 20 again.
    UnsetHoleChip(part);
    m_HoleGroup.SetHoleChip(part, held);
    onHoleChipChanged(part, chip);
    OnItemSetup(chip);
    return true;
}

bool MainPlayer::UnsetHoleChip(HolePart part)
{
    const auto chip = Share(GetHoleChip(part));
    if (!BagAddChip(chip))
        return false;
    // The hole is emptied only after the bag has the chip, and handlers are told after that, so
    // they find the hole already empty.
    m_HoleGroup.SetHoleChip(part, nullptr);
    onHoleChipChanged(part, nullptr);
    OnItemUnset(chip.get());
    return true;
}

void MainPlayer::SwapHoleChip(HolePart part1, HolePart part2)
{
    if (part1 == part2 || !HoleGroup::IsHole(part1) || !HoleGroup::IsHole(part2))
        return;
    // Both chips are read before either hole is written, or the second read would find the chip
    // just moved. Either may be null, which turns the swap into a move. The same chips stay in the
    // holes, so neither `OnItemSetup` nor `OnItemUnset` is called.
    const auto chip1 = Share(GetHoleChip(part1));
    const auto chip2 = Share(GetHoleChip(part2));
    m_HoleGroup.SetHoleChip(part1, chip2);
    m_HoleGroup.SetHoleChip(part2, chip1);
    onHoleChipChanged(part1, chip2.get());
    onHoleChipChanged(part2, chip1.get());
}

} // namespace Client
