/*
 * Tests what dropped gold, bullets and chips do between leaving a role and being credited or put
 * away. Pieces on the field are counted as SpriteDrop components below DropGroup, while the
 * payment is watched through the player's money and bullets. Two tests launch the whole game; the
 * last loads just data and scene, and so has to initialise DropEffect itself.
 */
#include "framework/pools/ObjectPoolManager.h"
#include "player/MainPlayer.h"
#include "support/GameTest.h"
#include "world/drops/DropEffect.h"
#include "world/drops/SpriteDrop.h"

using namespace Client;

namespace {

class DropTest : public GameTest {
protected:
    static int PiecesOnTheField()
    {
        return static_cast<int>(Engine::SceneObject::Find("DropGroup")->GetComponentsInChildren<SpriteDrop>().size());
    }
};

} // namespace

TEST_F(DropTest, GoldPaysItsWholeAmountOnceWhenTheLastCoinArrives)
{
    Launch();
    // Long enough for the start scene to settle, too short for the first kill.
    Step();
    // Money, the most coins allowed, and the coins expected. 100 is cut to 6 by its limit but
    // makes 11 when 20 are allowed; with a limit of 0 there is no coin to wait for.
    const std::tuple<int, int, int> cases[] = {{5, 6, 1}, {100, 6, 6}, {100, 20, 11}, {70, 0, 0}};
    std::vector<int> payments;
    const auto connection = MainPlayer::Instance()->onMoneyChanged.Connect(
        [&](auto&&...) { payments.push_back(MainPlayer::Instance()->Money()); });
    const int before = MainPlayer::Instance()->Money();
    for (const auto& [money, maxCount, coins] : cases) {
        // Coins of the earlier cases are still lying there, so only the difference belongs to this
        // case.
        const int pieces = PiecesOnTheField();
        DropEffect::DropGold({0, 0, 0}, money, maxCount);
        EXPECT_EQ(PiecesOnTheField() - pieces, coins) << money;
    }
    // The case without coins pays its 70 inside the call; the others have paid nothing yet.
    EXPECT_EQ(payments, std::vector{before + 70});

    ASSERT_TRUE(RunUntil([] { return PiecesOnTheField() == 0; }, 4));
    Step();
    EXPECT_EQ(payments.size(), 4u);
    // 70 at once, then 5, 100 and 100 as one payment for each drop, not for each coin.
    EXPECT_EQ(payments.back(), before + 275);
}

TEST_F(DropTest, WhatIsLeftFarBehindByANewBattleArrivesWithoutTheLongFlight)
{
    Launch();
    MainPlayer& player = *MainPlayer::Instance();
    ASSERT_TRUE(RunUntil([&] { return player.IsValid(); }, 2));
    const Vector3 lastBattle(50'000, 0, 0);
    const int money = player.Money();
    DropEffect::DropGold(lastBattle, 1000, 6);
    DropEffect::DropBullet(lastBattle, WeaponKind::S_WEAPON, 1000);
    RunFor(4.5);
    EXPECT_EQ(player.Money(), money + 1000);
    // Greater than, not equal: the bullets the player already had are included.
    EXPECT_GT(player.FindBulletData(WeaponKind::S_WEAPON)->CurValue(), 1000);
}

TEST_F(DropTest, ADropWhoseRoleIsGoneStillEndsAndReturnsItsPieces)
{
    LoadDataAndScene();
    DropEffect::Init(Engine::SceneObject::Find("DropGroup")->GetTransform());
    const auto pool = Framework::ObjectPoolManager::Instance().GetPool("ChipDropPool");
    int ends = 0;
    // No role is given. The pieces fall from a height of 8 and should be lying near -1.7 when the
    // three seconds are over, with the end still to come.
    DropEffect::StartDrop({.pool = pool, .stopTime = 3, .pos = {0, 8, 0}, .dropCount = 4, .onEnd = [&] { ++ends; }});
    RunFor(3);
    for (const SpriteDrop* piece : Engine::SceneObject::Find("DropGroup")->GetComponentsInChildren<SpriteDrop>())
        EXPECT_NEAR(piece->Pos().y, -1.7f, 0.5f);
    EXPECT_EQ(ends, 0);
    RunFor(3);
    EXPECT_EQ(ends, 1);
    // All four pieces are back in the pool.
    EXPECT_EQ(pool->AvailableCount(), 4);
}
