/*
 * Tests the two kinds of coin bursts, those that jump before they fly and those that wait and fly
 * straight. Coins become children of a layer while they are out and leave it on arrival, so the
 * tests read the layer's child count to see how many are under way. Each manager has a limit on
 * its coins that outlasts a single burst, and the tests check that it is whole again afterwards.
 */
#include "engine/canvas/graphics/Image.h"
#include "support/CanvasTest.h"
#include "support/Near.h"
#include "world/coins/Gold2DEffectManager.h"
#include "world/coins/GoldEffect.h"
#include "world/coins/GoldEffectManager.h"

using namespace Client;

namespace {

constexpr Vector3 From{-2, -1, 0}, To{3, 2, 0};

class CoinEffectTest : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        m_Layer = Add(R"({"name": "layer", "RectTransform": {}})");
        Engine::SceneObject* coin = Add(R"({"name": "coin", "active": false, "Image": {}})");
        // The coin gets its GoldEffect before InitEffect receives it, and it is inactive, so it
        // isn't shown itself.
        coin->AddComponent<GoldEffect>();
        GoldEffectManager::InitEffect(coin);
    }

    Engine::Transform* Layer() const { return m_Layer->GetTransform(); }

    void Burst(int count)
    {
        // The count is also passed as the last argument, which comes back in the callback.
        // Burst(25) thus leaves a 25 in m_Ended, and tests can tell which burst ended.
        GoldEffectManager::PlayEffect(
            Layer(), From, To, 10, count, 0, 1, 0.5f, [this](int burst) { m_Ended.push_back(burst); }, count);
    }

    Engine::Ref<Engine::SceneObject> m_Layer;
    std::vector<int> m_Ended;
};

} // namespace

TEST_F(CoinEffectTest, ACoinJumpsBeforeItFlies)
{
    Burst(1);
    const Engine::Transform& coin = *Layer()->GetChild(0);
    // The jump takes its first step inside the call.
    Step(8);
    EXPECT_TRUE(IsNear(coin.Position(), From + Vector3(0, 1, 0), 0.01f));
    RunFor(0.3);
    EXPECT_TRUE(IsNear(coin.Position(), From + Vector3(0, -0.3f, 0), 0.01f));
    RunFor(0.2);
    EXPECT_TRUE(IsNear(coin.Position(), From, 0.01f));
    EXPECT_EQ(coin.LocalScale().x, 1);

    // It is back in the pool in the frame in which it arrives.
    Vector3 lastSeen;
    // A change of parent marks the arrival. The position is read before the step, so lastSeen is
    // where the coin was one frame short of the target, hence the wide tolerance.
    for (int frame = 0; frame < 30 && coin.Parent() == Layer(); ++frame) {
        lastSeen = coin.Position();
        Step();
    }
    EXPECT_TRUE(IsNear(lastSeen, To, 0.35f));
    EXPECT_EQ(m_Ended, std::vector{1});
}

TEST_F(CoinEffectTest, BurstsShareABudgetThatEveryCoinGivesBack)
{
    // The limit of 20 cuts this burst short and leaves nothing for the next, which adds no coin
    // and has reported no end when the first is over.
    Burst(25);
    Burst(3);
    EXPECT_EQ(Layer()->ChildCount(), 20);
    ASSERT_TRUE(RunUntil([&] { return !m_Ended.empty(); }, 5));
    EXPECT_EQ(Layer()->ChildCount(), 0);
    EXPECT_EQ(m_Ended, std::vector{25});

    // The screen closes on coins that wait, jump and fly.
    Burst(20);
    Gold2DEffectManager::PlayEffect(Layer(), "none", 0, From, To, 1, 5, 1, 1, 0);
    Gold2DEffectManager::PlayEffect(Layer(), "none", 2, From, To, 1, 40, 1, 1, 0);
    // The 20 jumping coins, 5 flying and 25 waiting: of the 40 asked for, only what is left of the
    // limit of 30 is made.
    EXPECT_EQ(Layer()->ChildCount(), 50);
    RunFor(0.9);
    Engine::Destroy(m_Layer.Get());
    // Together with the 0.9 seconds before, this passes the delay of 2 seconds, so the waiting
    // coins come due after their layer is gone.
    RunFor(1.5);
    EXPECT_EQ(GoldEffectManager::MaxCount(), 20);
    EXPECT_EQ(Gold2DEffectManager::MaxCount(), 30);
}

TEST_F(CoinEffectTest, StraightCoinsWaitAndThenArriveTogether)
{
    // The path is 5 long and the speed 10, so after the wait of 0.5 the flight takes another 0.5.
    // The checks fall at 0.4, 0.9 and 1.2 seconds: waiting, flying, gone.
    Gold2DEffectManager::PlayEffect(Layer(), "none", 0.5f, {0, 0, 0}, {3, 4, 0}, 10, 3, 0, 1, 0);
    RunFor(0.4);
    for (const Engine::Transform* coin : Layer()->Children())
        EXPECT_TRUE(IsNear(coin->Position(), {0, 0, 0}));
    RunFor(0.5);
    EXPECT_EQ(Layer()->ChildCount(), 3);
    RunFor(0.3);
    EXPECT_EQ(Layer()->ChildCount(), 0);
}
