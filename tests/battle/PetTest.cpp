/*
 * Follows pets through death, return, rest and growth beside their master. A pet item is worn to
 * bring its pet into the fight and rested to take it out, and the pet's hit points depend on its
 * own armour, on the items the master wears and on the armour level. The tests repeat these steps
 * in awkward orders, such as resting before the pet has appeared or wearing items before a battle
 * has created it, and check that no bonus is lost or counted twice.
 */
#include "battle/Battle.h"
#include "framework/Global.h"
#include "player/items/ClientBody.h"
#include "player/items/ClientEquip.h"
#include "player/items/ClientPet.h"
#include "support/BattleTest.h"

using namespace Client;

namespace {

using Pets = BattleTest;

TEST_F(Pets, DeadPetReturnsAfterThirtySecondsOrWithItsMaster)
{
    StartArena();
    Pet& pet = JoinPet();
    Kill(pet);
    // A dead pet cannot be rested.
    EXPECT_FALSE(Machine().RestPetByUid(pet.PetUid()));
    // The looks at 29.5 and 30.5 seconds enclose the return at 30.
    RunFor(29.5);
    EXPECT_TRUE(pet.IsDead());
    RunFor(1);
    EXPECT_EQ(pet.GetClientPet()->GetCurHp(), PetHp);
    EXPECT_LE(pet.Distance(Machine()), 4.01f);

    Kill(pet);
    Kill(Machine());
    // Longer than the pet's own wait, yet it stays dead as long as its master is. The relive then
    // brings both back, and so does a new battle for a pet that died alone.
    RunFor(35);
    EXPECT_TRUE(pet.IsDead());
    Game().ReliveMainPlayer();
    RunFor(1);
    EXPECT_TRUE(pet.IsValid());

    Kill(pet);
    Game().CreateBattle(BattleField::Normal, ArenaStageId, nullptr);
    RunFor(1);
    EXPECT_TRUE(pet.IsValid() && pet.IsShowModel());
}

TEST_F(Pets, AnyEarlierRevivalCallsOffTheReturnThatADeathScheduled)
{
    StartArena();
    Pet& pet = JoinPet();
    Kill(pet);
    Kill(Machine());
    RunFor(5);
    Game().ReliveMainPlayer();
    RunFor(1);
    ASSERT_TRUE(pet.IsValid());
    const Vector3 revivedAt = pet.Pos();
    // The return set at the pet's death would fall due in this stretch and put the pet beside its
    // master again, so an unchanged position shows that it was called off.
    RunFor(30);
    EXPECT_EQ(pet.Pos(), revivedAt);

    Kill(pet);
    RunFor(10);
    Game().CreateBattle(BattleField::Normal, ArenaStageId, nullptr);
    RunFor(1);
    ASSERT_TRUE(pet.IsValid());
    Kill(pet);
    // The pet dies again 11 seconds after its first death, whose return would come 19 seconds from
    // here. Still being dead after 25 seconds proves that only the new wait counts, and that one
    // ends at 30.
    RunFor(Pet::ReliveSeconds - 5);
    EXPECT_TRUE(pet.IsDead());
    RunFor(6);
    EXPECT_TRUE(pet.IsValid());
}

TEST_F(Pets, RestedPetIsGoneEvenBeforeItHasAppeared)
{
    Edit<RoleReference>(PetId).BirthDelay = 1;
    StartArena();
    ClientPet& item = NewPetItem();
    // With a birth delay of one second, the first round rests the pet before it appears and the
    // second one after.
    for (const double secondsInFight : {0.5, 3.0}) {
        Machine().WearEquip(&item);
        const std::weak_ptr<Role> pet = Weak(item.GetPet());
        RunFor(secondsInFight);
        EXPECT_TRUE(Machine().RestPetByUid(item.UniqueId()));
        // Long enough for a pending birth to come through if resting had not cancelled it.
        RunFor(2);
        EXPECT_TRUE(pet.expired());
        EXPECT_FALSE(item.IsWear());
        EXPECT_EQ(Machine().GetFightPetCount(), 0);
        // Only the machine is left in the role group.
        EXPECT_EQ(Global::GetRoleGroup()->GetTransform()->ChildCount(), 1);
    }
}

TEST_F(Pets, PetWithoutARoleRowTakesNoPartAndDisturbsNothing)
{
    // No role has the id 99, so the pet gets no model. The monster still has to pick its targets,
    // hurt the machine and take the new armour level without stumbling over it.
    Edit<EquipReference>(PetItemId).RoleId = 99;
    SkillRow().LogicId = static_cast<int>(SkillType::SkillLaser);
    BulletRow().FlyEffect = "laser";
    StartArena();
    Pet& pet = JoinPet();
    Spawn(GruntId, {5, 0});

    EXPECT_TRUE(RunUntil([&] { return Machine().CurHp() < MachineHp; }));
    Machine().SetArmorLevel(2, false);
    EXPECT_TRUE(pet.IsModelNull());
    EXPECT_EQ(pet.CurHp(), 10);
    EXPECT_TRUE(Machine().RestPetByIndex(0));
}

TEST_F(Pets, ItemsAndLevelsChangeHitPointsButNeitherKillNorRevive)
{
    StartArena();
    Pet& pet = JoinPet();
    const auto plating = std::make_shared<ClientPet>(EquipReference::GetReference(PetItemId), 1);
    // A PetArmor of 1 adds the full base value, which doubles the maximum.
    plating->AddProperty(PropertyKind::PetArmor, 1);

    Machine().OnItemSetup(plating.get());
    EXPECT_EQ(pet.MaxHp(), 2 * PetHp);
    pet.SetHp(1, 0);
    // Taking off the bonus would cost more than the single hit point left, so the loss stops at 1.
    Machine().OnItemUnset(plating.get());
    EXPECT_EQ(std::pair(pet.CurHp(), pet.MaxHp()), std::pair(1, PetHp));

    // Each level adds half of the row's hit points.
    Machine().SetArmorLevel(2, false);
    // Current hit points rise by as much as the maximum does, here by half of the base.
    EXPECT_EQ(pet.CurHp(), 1 + PetHp / 2);
    EXPECT_EQ(Machine().CurHp(), MachineHp * 3 / 2);

    for (Role* role : {static_cast<Role*>(&pet), static_cast<Role*>(&Machine())})
        role->SettleDamage(role->CurHp(), nullptr);
    // The maximum goes on growing for the dead, but neither this nor the next level brings anyone
    // back.
    Machine().SetArmorLevel(3, false);
    EXPECT_EQ(Machine().MaxHp(), 2 * MachineHp);
    Machine().SetArmorLevel(4, true);
    EXPECT_TRUE(pet.IsDead());
    EXPECT_TRUE(Machine().IsDead());
}

TEST_F(Pets, RestingAndRejoiningDoesNotStackAPetsOwnArmor)
{
    StartArena();
    ClientPet& item = NewPetItem();
    item.AddProperty(PropertyKind::PetArmor, 1);
    // If the first round's armour stayed behind, the second would show three times the base
    // instead of two.
    for (int round = 0; round < 2; ++round) {
        Machine().WearEquip(&item);
        EXPECT_EQ(item.GetPet()->MaxHp(), 2 * PetHp);
        Machine().RestPetByUid(item.UniqueId());
    }
}

// The body changes while the pet rests, so it never sees the plated body come off.
TEST_F(Pets, PetArmorOfTheMastersItemsFollowsWhatItWearsHoweverThePetRestsAndJoins)
{
    constexpr int BodyId = 3;
    Add<EquipReference>(BodyId, [](auto& row) { row.EquipType = EquipType::Body; });
    StartArena();
    Machine().BagCreateEquip(BodyId, 1);
    // The new item is at the back of the bag. The reference is to the item itself and not to its
    // place, so it stays good when the next one is added.
    auto& plain = static_cast<ClientBody&>(*Machine().EquipBag().back());
    Machine().BagCreateEquip(BodyId, 1);
    auto& plated = static_cast<ClientBody&>(*Machine().EquipBag().back());
    plated.AddProperty(PropertyKind::PetArmor, 1);
    ClientPet& item = NewPetItem();

    Machine().WearEquip(&plated);
    Machine().WearEquip(&item);
    EXPECT_EQ(item.GetPet()->MaxHp(), 2 * PetHp);
    Machine().WearEquip(&plain);
    for (int round = 0; round < 3; ++round) {
        Machine().WearEquip(&plated);
        // Half of the doubled maximum. The pet rejoins without the plating at half of the plain
        // maximum, so its share of hit points is kept and not their number.
        item.GetPet()->SetHp(PetHp, 0);
        ASSERT_TRUE(Machine().RestPetByUid(item.UniqueId()));
        Machine().WearEquip(&plain);
        Machine().WearEquip(&item);
        EXPECT_EQ(std::pair(item.GetPet()->CurHp(), item.GetPet()->MaxHp()), std::pair(PetHp / 2, PetHp)) << round;
    }
}

TEST_F(Pets, RestingAndJoiningAgainAndAgainUnderAFractionOfArmourCostsNothing)
{
    constexpr int BodyId = 3;
    Add<EquipReference>(BodyId, [](auto& row) { row.EquipType = EquipType::Body; });
    StartArena();
    Machine().BagCreateEquip(BodyId, 1);
    ClientEquip& body = *Machine().EquipBag().back();
    // This share of the pet's hit points is not a whole number, so an error in rounding would add
    // up over the twenty rounds.
    body.AddProperty(PropertyKind::PetArmor, 0.0531f);
    Machine().WearEquip(&body);
    ClientPet& item = NewPetItem();
    Machine().WearEquip(&item);
    const int joined = item.GetPet()->MaxHp();
    EXPECT_EQ(joined, 211);
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(Machine().RestPetByUid(item.UniqueId()));
        Machine().WearEquip(&item);
        EXPECT_EQ(item.GetPet()->MaxHp(), joined) << round;
    }
}

// Between loading and the machine's entry into the first battle, a fighting pet is its item alone.
TEST_F(Pets, APetThatNoBattleHasBroughtInYetFollowsWhatItsMasterWears)
{
    constexpr int BodyId = 3;
    // Used twice, because the new run needs the row again before StartGame loads the saved bodies.
    const auto addBody = [] { Add<EquipReference>(BodyId, [](auto& row) { row.EquipType = EquipType::Body; }); };
    addBody();
    StartArena();
    Machine().BagCreateEquip(BodyId, 1);
    Machine().EquipBag().back()->AddProperty(PropertyKind::PetArmor, 1);
    // The plated body has to be worn before the plain one is created, since the back of the bag is
    // then another item.
    Machine().WearEquip(Machine().EquipBag().back().get());
    Machine().WearEquip(&NewPetItem());
    Machine().BagCreateEquip(BodyId, 1);
    Machine().SaveData();

    NewRun();
    addBody();
    Game().StartGame();
    // The pointers of the first run are of no use here, so a body is found by its type and by
    // whether it carries pet armour.
    const auto body = [](bool isPlated) {
        return Machine().BagFindEquip([isPlated](ClientEquip* equip) {
            return equip->GetEquipType() == EquipType::Body &&
                   (equip->GetPropertyTotalValue(PropertyKind::PetArmor) != 0) == isPlated;
        });
    };
    ClientPet* item = Machine().GetFightPet(0);
    // The pet counts as fighting although no role exists for it. Until one does, the bonus has to
    // show in the item's own maximum.
    ASSERT_TRUE(item && !item->GetPet());
    EXPECT_EQ(item->GetMaxHp(), 2 * PetHp);
    Machine().WearEquip(body(false));
    EXPECT_EQ(item->GetMaxHp(), PetHp);
    Machine().WearEquip(body(true));
    ASSERT_TRUE(Machine().RestPetByUid(item->UniqueId()));
    // At rest the item keeps only its own value; the master's plating counts again when it
    // rejoins.
    EXPECT_EQ(item->GetMaxHp(), PetHp);
    Machine().WearEquip(item);
    EXPECT_EQ(item->GetPet()->MaxHp(), 2 * PetHp);
    Machine().WearEquip(body(false));
    EXPECT_EQ(item->GetPet()->MaxHp(), PetHp);
}

TEST_F(Pets, PetKeepsUpWithItsMasterAndFightsWithItsAttackLevel)
{
    SkillRow().IsAim = true;
    StartArena();
    Pet& pet = JoinPet();
    pet.ResumeAI();
    Machine().ResumeAI();
    RunFor(20);
    // The machine stops and was never armed, so the damage to the monster below comes from the
    // pet. Attack level 2 raises its hit from 10 to 15.
    Machine().StopAI();
    EXPECT_GT(pet.Pos().x, 40);

    Machine().SetAttackLevel(2);
    const auto monster = Spawn(DummyId, Machine().Pos() + Vector3(20, 1, 0));
    ASSERT_TRUE(RunUntil([&] { return monster->CurHp() < MonsterHp; }));
    EXPECT_EQ(monster->CurHp(), MonsterHp - 15);
}

} // namespace
