/*
 * Checks what a shot is worth, which weapon fires it, and how armour, gold and taps add up. A test
 * that needs known numbers puts its own rows in a table before Play, then works on the player
 * directly and lets the game run only where time matters.
 */
#include "PlayerTest.h"

#include "battle/Stage.h"
#include "battle/roles/Monster.h"
#include "engine/render/Camera.h"
#include "framework/enums/BattleEnums.h"
#include "player/progress/ClientHammer.h"
#include "player/progress/LevelData.h"
#include "ui/GuiCanvas.h"

using namespace Client;

namespace {

class WeaponTest : public PlayerTest {
protected:
    // Runs the game until onPlayerAttackChanged fires, and gives false if the limit passes first.
    // hasHit is declared before the connection, so it outlives it.
    bool DealsDamage()
    {
        bool hasHit = false;
        const auto connection = Me().onPlayerAttackChanged.Connect([&](Stage*) { hasHit = true; });
        return RunUntil([&] { return hasHit; }, 20);
    }
};

TEST_F(WeaponTest, TheAttackPointMultipliesWeaponChipsAndLevel)
{
    ReplaceTable("level_up.txt", "1 0 0.5 0");
    Play();
    ClientWeapon* weapon = Me().GetWeapon();
    weapon->ClearProperty();
    weapon->AddProperty(PropertyKind::AttackBasePoint, 80);
    weapon->AddProperty(PropertyKind::NBulletDamage, 0.1f);
    weapon->AddProperty(PropertyKind::WeaponDamage, 0.2f);
    weapon->AddProperty(PropertyKind::Stability, 80);
    Me().SetupHoleChip(HolePart::Part1, GiveChip({{PropertyKind::AttackBasePoint, 20},
                                                  {PropertyKind::NBulletDamage, 0.1f},
                                                  {PropertyKind::SBulletDamage, 9},
                                                  {PropertyKind::LastDamage, 0.1f}}));
    std::set<int> points;
    for (int shot = 0; shot < 2000; ++shot)
        points.insert(Me().OnCalcAttackPoint(weapon, nullptr));
    // Base points of 80 + 20 = 100, then 1.2 for N damage, 1.2 for weapon damage, 1.1 for last
    // damage and 1.5 for the level make 237.6, cut to 237. A stability of 80 puts the low end at
    // 80 percent, 190.08. The S damage of 9 must not count for an N weapon.
    EXPECT_EQ(*points.begin(), 190);
    EXPECT_EQ(*points.rbegin(), 237);
}

TEST_F(WeaponTest, AnArmorLevelAddsItsGainAndKeepsTheDamageTaken)
{
    ReplaceTable("level_up.txt", "1 0.25 0 0 \n 2 0.5 0 0");
    Play();
    const int base = Me().BasicHp();
    EXPECT_EQ(Me().MaxHp(), base + base / 4);
    Me().SetHp(100, 0);
    for (int purchase = 0; purchase < 2; ++purchase)
        Me().AddArmorLevel(1);
    // The table ends at level 2, so the second purchase adds nothing. With a base of 400 the
    // maximum goes from 500 to 600 and the current points from 100 to 200.
    EXPECT_EQ(Me().LevelArmor().Level(), 2);
    EXPECT_EQ(Me().CurHp(), 100 + base / 4);
    EXPECT_EQ(Me().MaxHp(), base + base / 2);
}

TEST_F(WeaponTest, GoldAndAmmunitionSaturate)
{
    Play();
    Me().AddMoney(Engine::MaxInt);
    Me().AddBulletValue(WeaponKind::S_WEAPON, Engine::MaxInt);
    EXPECT_EQ(Me().Money(), Engine::MaxInt);
    EXPECT_EQ(Me().FindBulletData(WeaponKind::S_WEAPON)->CurValue(), Engine::MaxInt);

    Me().SetMoney(10);
    EXPECT_FALSE(Me().Shopping(11));
    // Also shows that the refused purchase took nothing from the 10.
    EXPECT_TRUE(Me().Shopping(10));
    EXPECT_EQ(Me().Money(), 0);
}

TEST_F(WeaponTest, RunningDryFallsBackToNOnlyInTheAutomaticMode)
{
    Play();
    Me().SelectWeaponKind(WeaponKind::S_WEAPON);
    Me().SetBulletCurValue(WeaponKind::S_WEAPON, 0);
    ASSERT_TRUE(RunUntil([] { return Me().CanAttack() && !Me().IsMoving(); }));
    ASSERT_EQ(Me().CurrentWeaponKind(), WeaponKind::S_WEAPON);

    GameManager::Instance().SetFightMode(FightMode::Manual);
    // Nothing here sets the mode back: Manual has to lapse by itself while DealsDamage waits, and
    // only then may N take over.
    RunFor(9.8);
    EXPECT_EQ(Me().CurrentWeaponKind(), WeaponKind::S_WEAPON);
    EXPECT_TRUE(DealsDamage());
    EXPECT_EQ(GameManager::Instance().GetFightMode(), FightMode::Auto);
    EXPECT_EQ(Me().CurrentWeaponKind(), WeaponKind::N_WEAPON);
}

TEST_F(WeaponTest, AWeaponOfAnotherKindThanTheSelectedNIsReplaced)
{
    Play();
    Me().WearEquip(Shipped::Scattergun);
    EXPECT_TRUE(DealsDamage());
    EXPECT_EQ(Me().GetWeapon()->Id(), Shipped::RivetGun);
    EXPECT_EQ(Me().FindBulletData(WeaponKind::S_WEAPON)->CurValue(), 200);
}

TEST_F(WeaponTest, SellingTheLastNWeaponDoesNotDisarmTheMachine)
{
    Play();
    Me().SelectWeaponKind(WeaponKind::S_WEAPON);
    ASSERT_TRUE(Me().SellItem(Me().BagFindEquip(Shipped::RivetGun)));
    Me().SetBulletCurValue(WeaponKind::S_WEAPON, 0);
    EXPECT_TRUE(DealsDamage());
}

TEST_F(WeaponTest, TapsStrikeAlwaysButEarnOnlyDuringABurst)
{
    // Taps of 1 and blows of 2 reach the whole screen; 100 gold, and 20 more for every 5 blows, within 3 s.
    ReplaceTable("click_monster.txt", "1 1|9 2 100 5 20 50 0 0 3 1 99 UI_click 0 hammer_blast");
    Play();
    Me().ImmediateAI();
    // With the AI stopped, the monster should lose only what the taps take.
    Me().StopAI();
    const auto monster = GameManager::Instance().GetRoles(RoleCamp::MonsterCamp).at(0);
    const auto tap = [] { return Me().HitMonster(Gui::GuiCanvas::RectTransform(), {600, 300}); };

    EXPECT_FALSE(tap());
    RunFor(1);
    EXPECT_EQ(monster->MaxHp() - monster->CurHp(), 1);

    Me().CurrentHammer()->Reset();
    for (int blow = 0; blow < 12; ++blow)
        EXPECT_TRUE(tap());
    RunFor(3.1);
    EXPECT_EQ(monster->MaxHp() - monster->CurHp(), 1 + 12 * 2);
    EXPECT_FALSE(tap());
    // 12 blows hold two full groups of 5, so 100 + 2 * 20. The late tap earns nothing.
    EXPECT_EQ(Me().CurrentHammer()->Money(), 140);
}

} // namespace
