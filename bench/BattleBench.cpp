#include "BenchRun.h"

#include "app/ComponentTypes.h"
#include "battle/Battle.h"
#include "battle/GameManager.h"
#include "battle/Map.h"
#include "battle/ai/AIMonsterComponent.h"
#include "battle/bullets/BulletLine.h"
#include "battle/roles/Monster.h"
#include "battle/skills/Skill.h"
#include "framework/tables/battle/RoleReference.h"
#include "framework/tables/battle/StageReference.h"
#include "player/MainPlayer.h"
#include "player/items/ClientWeapon.h"

#include <benchmark/benchmark.h>

using namespace Client;

namespace {

constexpr int Plenty = 1'000'000'000;

// A new game, with a machine that cannot die.
class GameRun : public BenchRun {
public:
    GameRun() : BenchRun(Engine::Display::None, "Start")
    {
        RegisterGameComponents();
        while (!MainPlayer::Instance() || MainPlayer::Instance()->IsInvalid())
            Step();
        MainPlayer::Instance()->SetHp(Plenty, Plenty);
    }
};

// One frame of ordinary play, without drawing.
void OrdinaryFrame(benchmark::State& state)
{
    GameRun run;
    for (auto _ : state)
        run.Step();
    state.counters["x real time"] = {static_cast<double>(state.iterations()) * BenchRun::FrameSeconds,
                                     benchmark::Counter::kIsRate};
}
BENCHMARK(OrdinaryFrame)->Unit(benchmark::kMillisecond);

// One frame of 100 fighting monsters under 500 bullets. These fly overhead, so each is tested against every monster.
void CrowdedFrame(benchmark::State& state)
{
    GameRun run;
    GameManager& game = GameManager::Instance();
    MainPlayer& machine = *MainPlayer::Instance();
    game.CurrentBattle()->DelayRefreshMonster(Plenty);
    const RoleReference& row = *RoleReference::GetReference(StageReference::GetMinReference()->GetMonsterId(0));
    for (int i = 0; i < 100; ++i) {
        const auto monster = Monster::Create(*game.CurrentStage(), row);
        monster->SetHp(Plenty, Plenty);
        monster->AddComponent<AIMonsterComponent>();
        monster->CreateModel(row.ModelId, game.CurrentMap()->GetMonsterRefreshPoint(), "monster");
    }

    Skill& skill = *machine.GetWeapon()->Skills().front();
    std::vector<Engine::Ref<Bullet>> bullets(500);
    for (auto _ : state) {
        for (auto& bullet : bullets)
            if (!bullet) {
                bullet = skill.CreateBullet<BulletLine>(machine.Pos() + Vector3(0, 8, 0), false);
                bullet->Go(machine, 0, {1, 0, 0}, nullptr, Skill::BulletRange);
            }
        run.Step();
    }
}
BENCHMARK(CrowdedFrame)->Unit(benchmark::kMillisecond)->Iterations(900);

} // namespace
