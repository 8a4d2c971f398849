/*
 * Checks how messages travel between commands and views, and how manager objects live and are
 * replaced. BusListener stands at the receiving end, so the order of its entries shows which sends
 * reached a view and which were taken by a registered command.
 */
#include "framework/BusListener.h"
#include "framework/pools/ObjectPoolManager.h"
#include "framework/startup/AppRoot.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Framework;
using testing::ElementsAre;

namespace {

using Bus = EngineTest;
using Managers = EngineTest;

struct Relay : ICommand {
    void Execute(const ICommandData&) override { AppRoot::Instance().SendCommand("relayed"); }
};

TEST_F(Bus, ACommandTakesItsNameFromTheViewsAndMaySendInTurn)
{
    // Naming "ping" twice must not make the view hear it twice.
    auto& view = BusListener::Create({"ping", "ping", "relayed"});
    auto& root = AppRoot::Instance();

    root.SendCommand("ping");
    root.RegisterCommand("ping", CommandOf<Relay>());
    root.SendCommand("ping");
    root.RemoveCommand("ping");
    root.SendCommand("ping");
    AppController::Instance().KillMessage(&view, {"ping"});
    root.SendCommand("ping");

    // The first ping reaches the view, the second runs Relay and arrives as "relayed", the third
    // reaches the view again because the command is gone, and the fourth finds no listener.
    EXPECT_THAT(view.heard, ElementsAre("ping", "relayed", "ping"));
}

TEST_F(Bus, ADestroyedViewIsSkipped)
{
    Engine::Destroy(BusListener::Create({"ping"}).GetSceneObject());
    auto& survivor = BusListener::Create({"ping"});
    Step();
    AppRoot::Instance().SendCommand("ping");
    EXPECT_THAT(survivor.heard, ElementsAre("ping"));
}

TEST(CommandData, DescribesItself)
{
    EXPECT_EQ(CommandData("a").ToString(), "Notification Name: a\nBody:null\nType:null");
    EXPECT_EQ(CommandData("a", std::string("b"), "c").ToString(), "Notification Name: a\nBody:b\nType:c");
}

TEST_F(Managers, SurviveASceneLoadAndAreMadeAgainOnceDestroyed)
{
    const Engine::Ref first = &ObjectPoolManager::Instance();
    Step();
    EXPECT_EQ(&ObjectPoolManager::Instance(), first.Get());
    EXPECT_EQ(first->GetSceneObject()->Name(), "[ObjectPoolManager]");

    Engine::Destroy(first->GetSceneObject());
    Step();
    // Existing has to be asked first, because Instance makes a new manager when there is none.
    EXPECT_EQ(ObjectPoolManager::Existing(), nullptr);
    EXPECT_EQ(ObjectPoolManager::Instance().GetSceneObject(), Engine::SceneObject::Find("[ObjectPoolManager]"));
}

} // namespace
