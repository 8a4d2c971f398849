#include "BenchRun.h"

#include "app/ComponentTypes.h"
#include "engine/scene/Template.h"
#include "player/MainPlayer.h"
#include "player/items/ClientEquip.h"
#include "player/items/ItemManager.h"

#include <benchmark/benchmark.h>

using namespace Client;

namespace {

// Full bags of the items with the most passive skills and properties, and a chip in every hole.
void FillRecord(MainPlayer& player)
{
    constexpr int BestChip = 714;
    for (const int equipId : {4, 8, 12, 16, 23, 1401})
        while (player.BagCreateEquip(equipId, 1)) {
        }
    for (int hole = 0; hole < HoleGroup::HoleCount; ++hole)
        player.GetHoleGroup().SetHoleChip(static_cast<HolePart>(hole), ClientChip::CreateChip(BestChip));
    while (player.BagAddChip(ClientChip::CreateChip(BestChip))) {
    }
}

// With `moved`, the first chip leaves or returns before each save, which moves nearly every value to another key.
void SaveFullRecord(benchmark::State& state)
{
    RegisterGameComponents();
    BenchRun run;
    Engine::Instantiate(Engine::ResolveAsset<Engine::Template>("builtin/Start")->Root());
    while (!MainPlayer::Instance() && !Engine::Application::IsQuitting())
        run.Step();
    if (Engine::Application::IsQuitting()) {
        state.SkipWithError(Engine::Application::Failure().c_str());
        return;
    }
    MainPlayer& player = *MainPlayer::Instance();
    FillRecord(player);
    player.SaveData();

    const auto chip = player.ChipBag().front();
    for (auto _ : state) {
        player.SetMoney(player.Money() + 1);
        if (state.range(0) && !player.BagRemoveChip(chip->UniqueId()))
            player.BagAddChip(chip);
        player.SaveData();
    }
}

BENCHMARK(SaveFullRecord)->ArgName("moved")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
