/*
 * Chooses one useful deed per turn from the game's own state and carries it out through the
 * scripted player. A turn first clears whatever covers the battle, then tries its deeds in a fixed
 * order and stops at the first that succeeds, so that order is the order of priority. The Worth
 * functions rank items, and the sorting of equipment and of chips rests on that ranking. State is
 * read afresh each turn, because a deed runs frames that may change it; just the level wanted for
 * the next challenge is remembered.
 */
#include "support/playtest/EagerStyle.h"

#include "battle/GameManager.h"
#include "framework/tables/items/UpgradeReference.h"
#include "framework/tables/rules/LotteryReference.h"
#include "framework/tables/rules/MiscReference.h"
#include "player/MainPlayer.h"
#include "player/items/ClientChip.h"
#include "player/items/ClientPet.h"
#include "player/progress/ClientChallenge.h"
#include "player/progress/ClientHammer.h"
#include "player/progress/ClientMission.h"
#include "player/progress/LevelData.h"
#include "ui/screens/main/SheetMain.h"

#include <map>
#include <span>

using namespace Client;
using Offer = ScriptedPlayer::Offer;

namespace {

constexpr double GlanceSeconds = 0.5;
// Fewer rounds are not worth the change of weapon.
constexpr int UsefulRounds = 25;
constexpr int LevelsBetweenAttempts = 3;
// With gold for so many levels it holds the button instead of tapping.
constexpr int LevelsWorthHolding = 6;
constexpr double HoldSeconds = 0.5;

// Dereferenced unchecked, so the main player must exist before a turn begins.
MainPlayer& Machine()
{
    return *MainPlayer::Instance();
}

// Null stands for no lock at all and is answered without asking the unlock data.
bool IsUnlocked(UnlockFuncKind function)
{
    return function == UnlockFuncKind::Null || Machine().GetUnlockFunction().CheckUnlock(function);
}

// Comparable among the items of one place only.
float Worth(const ClientEquip& equip)
{
    const auto total = [&](PropertyKind kind) { return equip.GetPropertyTotalValue(kind); };
    // Body items count by armour, the rest by attack: 100 base points with 0.2 weapon damage and
    // 0.5 last damage give 100 * 1.2 * 1.5 = 180.
    if (equip.GetEquipType() == EquipType::Body)
        return total(PropertyKind::ArmorPercent) + total(PropertyKind::LastArmor);
    return total(PropertyKind::AttackBasePoint) * (1 + total(PropertyKind::WeaponDamage)) *
           (1 + total(PropertyKind::LastDamage));
}

// Roughly the share that it adds to the machine's strength. Bonuses of one ammunition count for its share of the time.
float Worth(const ClientChip* chip)
{
    using enum PropertyKind;
    constexpr std::pair<PropertyKind, float> Weights[] = {
        {WeaponDamage, 1},     {LastDamage, 1},       {NBulletDamage, 0.5f},
        {SBulletDamage, 0.2f}, {HBulletDamage, 0.2f}, {LBulletDamage, 0.2f},
        {ArmorPercent, 0.5f},  {LastArmor, 0.5f},     {Stability, 0.005f}};
    // An empty hole ranks below a chip whose bonuses are not negative, so it is filled before a
    // worn chip is replaced.
    if (!chip)
        return -1;
    // Not the weapon in hand: the order of the chips must not change with the ammunition.
    const ClientEquip* weapon = Machine().BagFindReadyWeapon(WeaponKind::N_WEAPON);
    // Base attack is in points, the other bonuses are shares. Dividing makes them comparable: 20
    // points beside a weapon of 200 count as 0.1.
    float worth = weapon ? chip->GetPropertyTotalValue(AttackBasePoint) / weapon->GetAttackBasePoint() : 0;
    for (const auto& [kind, weight] : Weights)
        worth += chip->GetPropertyTotalValue(kind) * weight;
    return worth;
}

// The bag by where an item is worn, each place with its best first. Of two equals, the one in use stays.
auto EquipmentByPlace()
{
    std::map<std::pair<EquipType, WeaponKind>, std::vector<ClientEquip*>> places;
    // The lists borrow pointers from the bag, so they must not be used after a deed has run
    // frames.
    for (const auto& equip : Machine().EquipBag()) {
        const bool isWeapon = equip->GetEquipType() == EquipType::Weapon;
        places[{equip->GetEquipType(), isWeapon ? equip->GetWeaponKind() : WeaponKind::Null}].push_back(equip.get());
    }
    for (auto& [place, items] : places)
        std::ranges::sort(items, std::greater(), [](const ClientEquip* equip) {
            // The unique id comes last to settle remaining ties the same way each turn; otherwise
            // equal items could trade places for ever.
            return std::tuple(Worth(*equip), equip->IsWear() || equip->IsReady(), equip->UniqueId());
        });
    return places;
}

// A weapon depends on the lock of its ammunition; the other types, body items included, share that
// of the pet button.
bool CanBeReached(EquipType type, WeaponKind kind)
{
    return IsUnlocked(type == EquipType::Weapon ? Machine().FindBulletData(kind)->GetUnlockFuncKind()
                                                : UnlockFuncKind::PetButton);
}

} // namespace

PlayStyle::Request EagerStyle::TakeTurn()
{
    // Must come before ReturnToBattle, whose way out of the offline screen is the free button,
    // which would give up the offer for a video.
    m_Player.TakeOfflineSupplies(Offer::ForVideo);
    if (!m_Player.ReturnToBattle())
        return Request::Rescue;

    if (Machine().IsDead()) {
        // Gold is spent first while dead; a revival is asked for once no upgrade was bought.
        if (!SpendGold())
            m_Player.Revive(Offer::ForVideo);
    } else if (Hammer() || SpendGold() || CollectRewards() || SortEquipment() || SortChips() || ChooseAmmunition() ||
               TakeChallenge()) {
        return Request::None;
    }
    // Reached when dead or when no deed succeeded. Without this wait such a turn might run no
    // frame, and the caller's loop, which ends through its step, would not get out.
    m_Player.Wait(GlanceSeconds);
    return Request::None;
}

bool EagerStyle::Hammer()
{
    const ClientHammer* hammer = Machine().CurrentHammer();
    if (!hammer || hammer->Countdown() <= 0)
        return false;
    const Role* monster = GameManager::Instance().FindNearRole(RoleCamp::MonsterCamp, Machine().Pos());
    return monster && m_Player.TapBattle(ScriptedPlayer::ScreenPointOf(*monster));
}

bool EagerStyle::SpendGold()
{
    const LevelData& attack = Machine().LevelAttack();
    const LevelData& armour = Machine().LevelArmor();
    // The lower level is raised, attack first on a tie: from 5 and 5 attack goes to 6, then armour
    // follows.
    const bool isAttack = attack.Level() <= armour.Level();
    const UpgradeReference* next = (isAttack ? attack : armour).GetNextReference();
    if (!next)
        return false;
    const int price =
        next->Cost(isAttack ? MiscReference::UpgradeAttackBaseCost() : MiscReference::UpgradeArmorBaseCost());
    // At a price of 100, 599 gold gives a tap and 600 gives a hold, since 600 / 6 reaches the
    // price.
    return Machine().Money() >= price &&
           m_Player.BuyUpgrade(isAttack ? ScriptedPlayer::Upgrade::Attack : ScriptedPlayer::Upgrade::Armour,
                               Machine().Money() / LevelsWorthHolding >= price ? HoldSeconds : 0);
}

bool EagerStyle::CollectRewards()
{
    // A completed mission decides the result alone; the wheel has to wait for a later turn.
    if (const ClientMission* mission = SheetMain::GetSheet()->ShownMission(); mission && mission->IsCompleted())
        return m_Player.ClaimMission(Offer::ForVideo);
    const LotteryReference* wheel = LotteryReference::FindLotteryReference(Machine().MaxStageId());
    return IsUnlocked(UnlockFuncKind::Lottery) && wheel &&
           Machine().LotteryFreeCount() < wheel->GetCurrentFreeCount() && m_Player.SpinWheel(Offer::Free);
}

bool EagerStyle::SortEquipment()
{
    for (const auto& [place, items] : EquipmentByPlace()) {
        const auto [type, kind] = place;
        if (!CanBeReached(type, kind))
            continue;
        const bool isPet = type == EquipType::Pet;
        // Items before this point should be in use, those from it on are surplus. Five pets with
        // three places leave two surplus; other places keep one item.
        const auto spares =
            items.begin() + std::min<int>(std::ssize(items), isPet ? Machine().GetMaxFightPetCount() : 1);
        const auto isInUse = [](const ClientEquip* equip) {
            return equip->IsWear() || (equip->GetEquipType() == EquipType::Weapon && equip->IsReady());
        };

        // A deed runs frames, in which the bag may change: so one deed a turn.
        const bool hasRoom = !isPet || Machine().GetFightPetCount() < Machine().GetMaxFightPetCount();
        // With all pet places taken, a better pet waits: the loop below first rests a surplus one,
        // and a later turn finds the room.
        if (const auto unused = std::find_if_not(items.begin(), spares, isInUse); unused != spares && hasRoom)
            return m_Player.Wear(**unused);
        // For anything but pets this is reached once the best item is in use, so the old one is
        // sold after its successor is on.
        for (ClientEquip* spare : std::span(spares, items.end())) {
            if (!spare->IsWear())
                return m_Player.Sell(*spare);
            // A dead pet cannot rest.
            if (isPet && static_cast<ClientPet*>(spare)->GetCurHp() > 0)
                return m_Player.Wear(*spare);
        }
    }
    return false;
}

bool EagerStyle::SortChips()
{
    if (Machine().ChipBag().empty() || Machine().GetChipMaxHole() == 0)
        return false;
    const auto worthIn = [](int hole) { return Worth(Machine().GetHoleChip(static_cast<HolePart>(hole))); };
    int poorest = 0;
    // The check above ensures that hole 0 exists. On a tie the lowest hole stays the poorest.
    for (int hole = 1; hole < Machine().GetChipMaxHole(); ++hole)
        if (worthIn(hole) < worthIn(poorest))
            poorest = hole;
    ClientChip& chip = *Machine().ChipBag().front();
    // Handles the front chip alone. With holes worth 0.3, -1 and 0.1, a chip of 0.05 goes into
    // hole 1. It must be strictly better, so an equal chip is sold.
    return Worth(&chip) > worthIn(poorest) ? m_Player.DragChipIn(chip, poorest) : m_Player.Sell(chip);
}

bool EagerStyle::ChooseAmmunition()
{
    // Special ammunition already chosen is left in use.
    if (Machine().CurrentWeaponKind() != WeaponKind::N_WEAPON)
        return false;
    for (const WeaponKind kind : {WeaponKind::L_WEAPON, WeaponKind::H_WEAPON, WeaponKind::S_WEAPON})
        if (CanBeReached(EquipType::Weapon, kind) && Machine().FindBulletData(kind)->CurValue() >= UsefulRounds)
            return m_Player.SelectAmmunition(kind);
    return false;
}

bool EagerStyle::TakeChallenge()
{
    const ClientChallenge* challenge = Machine().GetCurrentChallenge();
    const int level = Machine().LevelAttack().Level();
    // Entering comes last because it alone touches the screen. A failed entry leaves the wanted
    // level unchanged; one made at level 7 sets it to 10.
    if (!challenge || !challenge->CanChallenge() || level < m_LevelForChallenge || !m_Player.EnterChallenge())
        return false;
    m_LevelForChallenge = level + LevelsBetweenAttempts;
    return true;
}
