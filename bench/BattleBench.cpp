#include "BenchRun.h"

#include "app/ComponentTypes.h"
#include "battle/Battle.h"
#include "battle/GameManager.h"
#include "battle/Map.h"
#include "battle/ai/AIMonsterComponent.h"
#include "battle/bullets/BulletLine.h"
#include "battle/roles/Monster.h"
#include "battle/skills/Skill.h"
#include "engine/backend/Screen.h"
#include "engine/core/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/pipeline/DrawQueue.h"
#include "framework/tables/battle/RoleReference.h"
#include "framework/tables/battle/StageReference.h"
#include "player/MainPlayer.h"
#include "player/items/ClientWeapon.h"
#include "support/playtest/ScriptedPlayer.h"
#include "ui/SheetManager.h"
#include "ui/screens/equip/SheetEquip.h"

#include <ctime>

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

// The main thread's share of every frame: the step, and the drawing up to finished batches, made as for the software
// driver. Its counters are in milliseconds of processor time, but for "wall_p99", which also counts the waits for the
// disk and for other programs.
class FrameMeter {
public:
    void Step(BenchRun& run)
    {
        const double wallStart = Milliseconds(CLOCK_MONOTONIC);
        const double start = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
        run.Step();
        std::size_t drawCalls = Batch(nullptr);
        for (const Engine::Camera* camera : Engine::Camera::All())
            drawCalls += Batch(camera);
        m_Times.push_back(Milliseconds(CLOCK_THREAD_CPUTIME_ID) - start);
        m_WallTimes.push_back(Milliseconds(CLOCK_MONOTONIC) - wallStart);
        m_MostDrawCalls = std::max(m_MostDrawCalls, drawCalls);
    }

    void Report(benchmark::State& state) const
    {
        state.counters["p50"] = Percentile(m_Times, 50);
        state.counters["p99"] = Percentile(m_Times, 99);
        state.counters["wall_p99"] = Percentile(m_WallTimes, 99);
        state.counters["most_draw_calls"] = static_cast<double>(m_MostDrawCalls);
    }

private:
    static double Milliseconds(clockid_t clock)
    {
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    static double Percentile(std::vector<double> times, int percent)
    {
        std::ranges::sort(times);
        return times[times.size() * percent / 100];
    }

    std::size_t Batch(const Engine::Camera* camera)
    {
        m_List.Begin(camera ? camera->GetView() : Engine::View::OfPixels(Engine::Screen::Size()), 1);
        Engine::DrawQueue::Instance().Submit(camera, m_List);
        m_List.JoinBatches(true);
        return m_List.Batches().size();
    }

    Engine::DrawList m_List;
    std::vector<double> m_Times;
    std::vector<double> m_WallTimes;
    std::size_t m_MostDrawCalls = 0;
};

// Calls off the stage's own monsters, and sends in one that cannot die.
void AddMonster(int roleId)
{
    GameManager& game = GameManager::Instance();
    game.CurrentBattle()->DelayRefreshMonster(Plenty);
    const RoleReference& row = *RoleReference::GetReference(roleId);
    const auto monster = Monster::Create(*game.CurrentStage(), row);
    monster->SetHp(Plenty, Plenty);
    monster->AddComponent<AIMonsterComponent>();
    monster->CreateModel(row.ModelId, game.CurrentMap()->GetMonsterRefreshPoint(), "monster");
}

// Two minutes against the boss of the given role id, with three pets and a gatling, behind the equipment screen with a
// full list and an item's details. The saves, one in 90 frames, are in it.
void BossFight(benchmark::State& state)
{
    constexpr int Gatling = 4;
    constexpr int ItemLevel = 10;
    constexpr int Pets[] = {1101, 1201, 1301};

    GameRun run;
    MainPlayer& machine = *MainPlayer::Instance();
    for (int step = 0; step < static_cast<int>(GuideType::MaxValue); ++step)
        machine.GetGuide().FinishGuide(static_cast<GuideType>(step));
    while (!machine.BagCheckEquipFull(WeaponKind::N_WEAPON))
        machine.BagCreateEquip(Gatling, ItemLevel);
    machine.WearEquip(Gatling);
    for (const int pet : Pets) {
        machine.BagCreateEquip(pet, 1);
        machine.WearEquip(pet);
    }
    for (const auto& role : GameManager::Instance().GetRoles(RoleCamp::PlayerCamp))
        role->SetHp(Plenty, Plenty);
    machine.ImmediateAI();
    AddMonster(static_cast<int>(state.range()));

    ScriptedPlayer player([&] { run.Step(); });
    SheetManager::CloseSheet(SheetLevel::Two, true);
    SheetEquip::OpenSheet(EquipType::Weapon);
    player.Wait(5);
    const std::string row = "Panel/Scroll View/Viewport/Content/" + std::to_string(machine.GetWeapon()->UniqueId());
    if (!player.Tap(SheetType::Equip, row) || machine.GetFightPetCount() != std::ssize(Pets))
        return state.SkipWithError("the scene is not as described");

    FrameMeter meter;
    for (auto _ : state)
        meter.Step(run);
    meter.Report(state);
}
BENCHMARK(BossFight)->DenseRange(201, 207)->Unit(benchmark::kMillisecond)->Iterations(3600);

// So many fighting monsters under five times as many bullets. Bullets that miss fly overhead, so each is tested against
// every monster in every step; those that hit come from far behind the machine, and raise sparks and numbers.
void CrowdedFrame(benchmark::State& state)
{
    GameRun run;
    MainPlayer& machine = *MainPlayer::Instance();
    for (int i = 0; i < state.range(0); ++i)
        AddMonster(StageReference::GetMinReference()->GetMonsterId(0));

    Skill& skill = *machine.GetWeapon()->Skills().front();
    std::vector<Engine::Ref<Bullet>> bullets(5 * state.range(0));
    const float height = state.range(1) ? 1 : 8;
    FrameMeter meter;
    for (auto _ : state) {
        for (auto& bullet : bullets)
            if (!bullet) {
                const Vector3 start = machine.Pos() + Vector3(Engine::Random::Range(-18.f, -8.f), height, 0);
                bullet = skill.CreateBullet<BulletLine>(start, false);
                bullet->Go(machine, 0, {1, 0, 0}, nullptr, Skill::BulletRange);
            }
        meter.Step(run);
    }
    meter.Report(state);
}
BENCHMARK(CrowdedFrame)
    ->ArgsProduct({{10, 30, 100}, {0, 1}})
    ->ArgNames({"monsters", "hit"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(900);

} // namespace
