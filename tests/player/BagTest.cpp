/*
 * Tests the player's bag and what moves in and out of it: weapons, bodies, pets and chips, their
 * limits, their sale and their effect on hit points and on the model. Tests that need a running
 * game call Play and act through Me, while those about tables only load the data. Give and
 * GiveChip put an item into the bag and return null once it is full, which the filling loops use
 * to stop.
 */
#include "PlayerTest.h"

#include "framework/tables/items/ChipReference.h"
#include "framework/tables/items/SellReference.h"
#include "player/progress/ClientHammer.h"
#include "world/bars/SpriteHammer.h"
#include "world/models/RoleModel.h"

using namespace Client;
using testing::ElementsAre;

namespace {

using BagTest = PlayerTest;

TEST_F(BagTest, EachKindHasItsOwnLimit)
{
    Play();
    while (Give(Shipped::Scattergun)) {
    }
    EXPECT_EQ(Me().BagGetEquipCount(WeaponKind::S_WEAPON), 10);
    // The limit holds for each kind on its own, so a full set of one weapon kind leaves room for
    // another weapon and for a pet.
    EXPECT_TRUE(Give(Shipped::RivetGun));
    EXPECT_TRUE(Give(Shipped::Spark));
    while (GiveChip()) {
    }
    EXPECT_EQ(Me().BagGetChipCount(), 20);
    EXPECT_FALSE(Me().AddItemToBag(ClientChip::CreateChip(Shipped::BlueChip), true));
    EXPECT_FALSE(Me().GetGuide().Current());
}

TEST_F(BagTest, AnItemThatHasLeftTheBagCanBeNeitherSoldNorWorn)
{
    Play();
    // The shared pointer keeps the weapon alive after its sale, so the later calls get a valid
    // item that is merely no longer in the bag.
    const auto weapon = Share(Give(Shipped::TwinRepeater, 3));
    const int price = SellReference::FindSellReference(ItemKind::Equip, 2, 3)->SaleCost;
    ClientChip* chip = GiveChip();
    Me().SetupHoleChip(HolePart::Part1, chip);
    Me().SetMoney(0);

    EXPECT_TRUE(Me().SellItem(weapon.get()));
    EXPECT_FALSE(Me().SellItem(weapon.get()));
    // The chip sits in a hole and not in the bag, so it cannot be sold either.
    EXPECT_FALSE(Me().SellItem(chip));
    EXPECT_EQ(Me().Money(), price);
    Me().WearEquip(weapon.get());
    EXPECT_EQ(Me().GetWeapon()->Id(), Shipped::RivetGun);
    EXPECT_TRUE(Me().GetWeapon()->IsReady());
}

TEST_F(BagTest, ArmorScalesHitPointsWithTruncationButNeverKills)
{
    Play();
    ClientChip* chip = GiveChip({{PropertyKind::ArmorPercent, 0.2f}, {PropertyKind::LastArmor, 0.1f}});
    Me().SetHp(1000, 1000);
    Me().SetupHoleChip(HolePart::Part1, chip);
    // The two bonuses multiply: 1000 * 1.2 * 1.1 = 1320. Going back by the same factor in floating
    // point lands just below 1000, and truncation makes that 999.
    EXPECT_EQ(Me().MaxHp(), 1320);
    Me().UnsetHoleChip(HolePart::Part1);
    EXPECT_EQ(Me().MaxHp(), 999);

    Me().SetupHoleChip(HolePart::Part1, chip);
    // Scaled down by 1.32, one hit point would be 0.76 and truncate to 0, so the result has to be
    // held at 1.
    Me().SetHp(1, 0);
    Me().UnsetHoleChip(HolePart::Part1);
    EXPECT_EQ(Me().CurHp(), 1);

    // More than a float can count exactly.
    Me().SetHp(20'000'001, 20'000'001);
    // A float holds every whole number only up to 16,777,216 and would turn 20,000,001 into
    // 20,000,000. A weapon change that leaves the armor as it was must not send the value through
    // one.
    Me().SelectWeaponKind(WeaponKind::S_WEAPON);
    EXPECT_EQ(Me().MaxHp(), 20'000'001);
}

TEST_F(BagTest, ChipsMoveBetweenBagAndHolesWithoutGettingLost)
{
    Play();
    Me().SetChipMaxHole(2);
    ClientChip* first = GiveChip();
    ClientChip* second = GiveChip();
    Me().SetupHoleChip(HolePart::Part1, first);
    // Fills the bag, so that taking a chip out of a hole has nowhere to put it.
    while (GiveChip()) {
    }
    std::vector<std::pair<HolePart, ClientChip*>> changes;
    const auto connection = Me().onHoleChipChanged.Connect([&](auto... change) { changes.emplace_back(change...); });

    EXPECT_FALSE(Me().UnsetHoleChip(HolePart::Part1)) << "the bag is full";
    EXPECT_FALSE(Me().SetupHoleChip(HolePart::MaxValue, second));
    // A replacement works even with a full bag, because the new chip frees the place that the old
    // one takes.
    EXPECT_TRUE(Me().SetupHoleChip(HolePart::Part1, second));
    EXPECT_TRUE(Me().IsInBag(first));
    EXPECT_EQ(Me().GetEmptyHolePart(), HolePart::Part2);
    Me().SwapHoleChip(HolePart::Part1, HolePart::Part2);
    // Replacing a chip reports the emptied hole and then the new chip, and so does moving one into
    // an empty hole. The two refused calls before them report nothing.
    EXPECT_THAT(changes, ElementsAre(std::pair(HolePart::Part1, nullptr), std::pair(HolePart::Part1, second),
                                     std::pair(HolePart::Part1, nullptr), std::pair(HolePart::Part2, second)));
    Me().SetupHoleChip(HolePart::Part1, first);
    // MaxValue stands for no empty hole here, and as a target it was refused above.
    EXPECT_EQ(Me().GetEmptyHolePart(), HolePart::MaxValue);
}

TEST_F(BagTest, PetsFillOnlyTheirPlaces)
{
    Play();
    for (int i = 0; i < 3; ++i)
        Me().WearEquip(Give(Shipped::Spark));
    ClientEquip* fourth = Give(Shipped::Hound);
    Me().WearEquip(fourth);
    EXPECT_FALSE(fourth->IsWear());

    Me().SetMaxPetCount(5);
    // Wearing the same pet twice must count once: with five places the result is 4 and not 5.
    Me().WearEquip(fourth);
    Me().WearEquip(fourth);
    EXPECT_EQ(Me().GetFightPetCount(), 4);
}

TEST_F(BagTest, ANewBodyKeepsThePlaceTheWeaponAndTheHammerMarker)
{
    Play();
    Me().WearEquip(Give(Shipped::TwinRepeater));
    Me().CurrentHammer()->Reset();
    Step();
    const Vector3 pos = Me().Pos();
    // The reference turns false once the model is destroyed, which shows below that the old body
    // is really gone and not just hidden.
    const Engine::Ref<RoleModel> oldModel = Me().GetRoleModel();

    Me().WearEquip(Give(Shipped::Bulwark));
    Step(2);
    EXPECT_FALSE(oldModel);
    EXPECT_EQ(Me().Pos(), pos);
    // Appearance ids start at 1 and the slots of the model at 0, hence the difference of one.
    EXPECT_EQ(Me().GetRoleModel()->GetDisplayEquipSlotIndex(), Me().GetWeapon()->AppearanceId() - 1);
    const auto* marker = Me().GetRoleModel()->GetSceneObject()->GetComponentInChildren<SpriteHammer>();
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->Visible());

    Kill();
    Me().WearEquip(Give(Shipped::Tempest));
    EXPECT_EQ(Me().GetRoleModel()->GetCurrentActionName(), "die") << "a wreck stays down in a new body";
}

TEST_F(BagTest, EveryChipSlotGivesThePropertyOfItsColumn)
{
    LoadData();
    // Each case names a column by a pointer to member, so one loop can fill a different column of
    // a fresh row each time. A column tied to the wrong kind shows as a wrong kind in the chip.
    const std::pair<std::vector<float> ChipReference::*, PropertyKind> cases[] = {
        {&ChipReference::IPArmor, PropertyKind::ArmorPoint},
        {&ChipReference::IPBulletDamage, PropertyKind::PetArmor},
        {&ChipReference::IPLBulletDamage, PropertyKind::LBulletDamage},
        {&ChipReference::IPBaseAttackPoint, PropertyKind::AttackBasePoint},
        {&ChipReference::IPCost, PropertyKind::BulletCost},
        {&ChipReference::IPReduceSkyDamage, PropertyKind::ReduceSkyDamage}};
    for (const auto& [column, kind] : cases) {
        ChipReference row;
        row.Level = 1;
        row.ObtainCount = 3;
        // The column offers one value while ObtainCount asks for three, so the chip must repeat it
        // and chance cannot change the result.
        row.*column = {7};
        const ClientChip chip(&row);
        ASSERT_EQ(chip.GetPropertyCount(), 1);
        EXPECT_EQ(chip.Properties()[0].kind, kind);
        EXPECT_THAT(chip.Properties()[0].values, ElementsAre(7, 7, 7));
    }
}

TEST_F(BagTest, DroppedChipsFollowTheStageAndTheQualityShares)
{
    // The first share of 1 can never be hit, as the roll starts at 1 and must be below it. That
    // leaves the share of 99, which is the second for Normal and gives quality 2, and the third
    // for Special and gives quality 4.
    ReplaceTable("miscellaneous.txt", "2 Kind 99 0 \n 3 Normal 1|99|0|0 0 \n 4 Special 1|0|99 0");
    LoadData();
    // The level grows by one for every hundred stages and stops at 7: stage 99 gives 1, stage 100
    // gives 2, and 5000 gives no more than 650.
    for (const auto& [stage, level] : {std::pair(0, 1), {99, 1}, {100, 2}, {650, 7}, {5000, 7}})
        EXPECT_EQ(ClientChip::DropChip(stage)->ChipLevel(), level) << stage;
    // The roll starts at 1 and must be below a threshold.
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(ClientChip::RandomChipQuality(ChipType::Normal), 2);
        ASSERT_EQ(ClientChip::RandomChipQuality(ChipType::Special), 4);
    }
}

TEST_F(BagTest, PropertiesShowAsNumbersOrPercentages)
{
    // The kind decides the format and not the size of the value: 35 stays "35", while 0.12 of a
    // percentage kind becomes "12%".
    const std::tuple<PropertyKind, float, std::string> cases[] = {{PropertyKind::Stability, 35, "35"},
                                                                  {PropertyKind::ArmorPoint, 8, "8"},
                                                                  {PropertyKind::LastDamage, 0.12f, "12%"}};
    for (const auto& [kind, value, text] : cases)
        EXPECT_EQ(ClientItem::FormatPropertyText(kind, value).value, text);
}

} // namespace
