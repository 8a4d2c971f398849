/*
 * Checks that a pool of scene objects grows when empty, takes objects back and hands them out
 * again, both through the pool itself and by name through ObjectPoolManager.
 */
#include "framework/pools/ObjectPoolManager.h"
#include "support/EngineTest.h"

using namespace Framework;

namespace {

class Pools : public EngineTest {
protected:
    static std::shared_ptr<SceneObjectPool> CreatePool(int size)
    {
        return ObjectPoolManager::Instance().CreatePool("coins", size, 1, Engine::SceneObject::Create("coin"));
    }
};

TEST_F(Pools, GrowOnDemandAndHandOutTheLastReturnedFirst)
{
    const auto pool = CreatePool(1);
    auto* first = pool->NextAvailableObject();
    auto* second = ObjectPoolManager::Instance().Get("coins");
    // The pool was made with one object, so the second had to be added on request.
    ASSERT_NE(first, second);

    pool->ReturnObjectToPool(first);
    ObjectPoolManager::Instance().Release("coins", second);
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_EQ(second->GetTransform()->Parent()->Name(), "ObjectPool");
    // The second was returned last and so comes out first.
    EXPECT_EQ(pool->NextAvailableObject(), second);
    EXPECT_TRUE(second->ActiveSelf());
}

TEST_F(Pools, NeverHandOutAnObjectTwiceOrADeadOne)
{
    const auto pool = CreatePool(0);
    auto* twice = pool->NextAvailableObject();
    auto* doomed = pool->NextAvailableObject();
    pool->ReturnObjectToPool(twice);
    pool->ReturnObjectToPool(twice);
    pool->ReturnObjectToPool(doomed);
    // The doomed object was returned last and would be next in line, so the pool has to pass over
    // it once it is dead.
    Engine::Destroy(doomed);
    Step();

    EXPECT_EQ(pool->NextAvailableObject(), twice);
    // Nothing is left, so the double return stored the object only once.
    EXPECT_EQ(pool->AvailableCount(), 0);
}

TEST_F(Pools, ReportWrongNames)
{
    const auto pool = CreatePool(0);
    auto* coin = pool->NextAvailableObject();
    pool->ReturnObjectToPool("bullets", coin);
    // An object refused for its pool name stays active, as it was.
    EXPECT_TRUE(coin->ActiveSelf());
    EXPECT_EQ(TakeErrors("Trying to add object to incorrect pool coins "), 1);

    EXPECT_EQ(ObjectPoolManager::Instance().Get("bullets"), nullptr);
    EXPECT_EQ(TakeErrors("Invalid pool name specified: bullets"), 1);
}

} // namespace
