/*
 * Sends pooled coins from scattered starts to a target, within a budget kept in s_State.
 * InitEffect has to come first, since it creates the pool that PlayEffect draws from. PlayEffect
 * spends one unit of the budget on each coin and starts its GoldEffect routine; OnArrived gives
 * the coin back to the pool and the unit back to the budget.
 */
#include "world/coins/GoldEffectManager.h"

#include "engine/core/math/Random.h"
#include "framework/pools/ObjectPoolManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/schedule/RoutineJoin.h"
#include "ui/GuiCanvas.h"
#include "world/coins/GoldEffect.h"

namespace Client::GoldEffectManager {

namespace {

constexpr float StaggerSeconds = 0.05f;
constexpr int SamplesPerCurve = 30;
constexpr float JumpHeight = 1;

struct State {
    std::shared_ptr<Framework::SceneObjectPool> goldPool;
    int maxCount = 20;
};

Engine::RunLocal<State> s_State;

void OnArrived(Engine::SceneObject* coin)
{
    // A destroyed coin cannot return to the pool but still frees its unit, or the budget would
    // shrink for good.
    if (coin)
        s_State->goldPool->ReturnObjectToPool(coin);
    ++s_State->maxCount;
}

} // namespace

int MaxCount()
{
    return s_State->maxCount;
}

void InitEffect(Engine::SceneObject* coinTemplate)
{
    s_State->goldPool = Framework::ObjectPoolManager::Instance().CreatePool(PoolName, 0, MaxCount(), coinTemplate);
}

void PlayEffect(Engine::Transform* parent, Vector3 startPos, Vector3 targetPos, float moveSpeed, int count, float range,
                float startScale, float endScale, std::function<void(int)> func, int userdata)
{
    using Framework::RoutineJoin;
    if (!s_State->goldPool)
        throw std::logic_error("GoldEffectManager::InitEffect has not been called");

    RoutineJoin burst(&Framework::ResourceManager::Instance(), [func, userdata](RoutineJoin& join, auto&) {
        if (join.Count() == 0 && func)
            func(userdata);
    });
    // The budget is read on each pass because the body lowers it: with 20 free and a count of 25,
    // five coins are left out.
    for (int i = 0; i < count && MaxCount() > 0; ++i) {
        const Engine::Ref coin(s_State->goldPool->NextAvailableObject());
        coin->GetTransform()->SetParent(parent ? parent : Gui::GuiCanvas::CanvasT(), false);
        const Vector3 scatter{Engine::Random::Range(-range, range), Engine::Random::Range(-range, range), 0};
        coin->GetTransform()->SetPosition(startPos + scatter);
        // Hidden until its own delay ends, when OnStartPlay activates it; the fourth coin waits
        // 0.15 s.
        coin->SetActive(false);

        --s_State->maxCount;
        burst.StartSubTask(coin->GetOrAddComponent<GoldEffect>()->OnStartPlay(
            static_cast<float>(i) * StaggerSeconds, targetPos, SamplesPerCurve, moveSpeed, JumpHeight, startScale,
            endScale, OnArrived));
    }
}

} // namespace Client::GoldEffectManager
