/*
 * Spawns visual effects from asset bundles and arranges how they end. Each play function goes
 * through one guarded instantiation step, then places the new object and sets its parent. An
 * effect's life ends either by a timed destroy or through its own AutoDestroy component, which can
 * also report completion. Delayed variants hand a closure to the ScheduleManager, so their
 * arguments must outlive the call.
 */
#include "framework/Global.h"
#include "framework/Log.h"
#include "framework/schedule/ScheduleManager.h"
#include "world/effects/AutoDestroy.h"

namespace Client::Global {

using Engine::SceneObject;
using Framework::ScheduleManager;

namespace {

// An empty name or "0" means that no effect is wanted. Both give null without the error that
// InstantiateGo logs for a missing asset.
SceneObject* InstantiateEffect(std::string_view abName, std::string_view assetName)
{
    return assetName.empty() || assetName == "0" ? nullptr : InstantiateGo(abName, assetName);
}

} // namespace

SceneObject* PlayEffect(std::string_view abName, std::string_view assetName, Vector3 pos)
{
    auto* effect = InstantiateEffect(abName, assetName);
    if (!effect)
        return nullptr;
    effect->GetTransform()->SetPosition(pos);
    if (const auto* group = GetBulletGroup())
        effect->GetTransform()->SetParent(group->GetTransform());
    return effect;
}

SceneObject* PlayEffect(std::string_view assetName, Vector3 pos, float destroyDelay, Engine::Transform* parent,
                        EffectCompleted onCompleted)
{
    auto* effect = PlayEffect(EffectsBundle, assetName, pos);
    if (!effect)
        return nullptr;
    if (parent)
        effect->GetTransform()->SetParent(parent);
    // The sign of the delay picks who ends the effect: 2 destroys it after 2, while -1 leaves it
    // to AutoDestroy. Only the negative case hands over onCompleted.
    if (destroyDelay >= 0)
        Engine::Destroy(effect, destroyDelay);
    else if (auto* autoDestroy = TestAutoDestroy(effect))
        autoDestroy->FireOnComplete(std::move(onCompleted));
    return effect;
}

void PlayDelayEffect(float delay, std::string assetName, Vector3 pos, float destroyDelay, EffectCompleted onCompleted)
{
    // The closure owns its name and callback, because it runs after this call has returned.
    ScheduleManager::Schedule(
        [pos, destroyDelay, assetName = std::move(assetName), onCompleted = std::move(onCompleted)] {
            PlayEffect(assetName, pos, destroyDelay, nullptr, onCompleted);
        },
        delay);
}

void PlayBirthEffect(Vector3 pos, std::string_view effectName, float delay, std::function<void(SceneObject*)> action)
{
    // A Ref, since the effect may be destroyed before the delay is over. The action also runs when
    // no effect was made, so it must accept null.
    const Engine::Ref effect = PlayEffect(effectName, pos);
    if (action)
        ScheduleManager::Schedule([effect, action = std::move(action)] { action(effect); }, delay);
}

SceneObject* PlayUIEffect(Engine::Transform* parent, Vector3 localPos, std::string_view assetName)
{
    auto* effect = InstantiateEffect(UIEffectsBundle, assetName);
    if (!effect)
        return nullptr;
    effect->GetTransform()->SetParent(parent, false);
    effect->GetTransform()->SetLocalPosition(localPos);
    SetRecursiveLayer(effect->GetTransform(), Engine::Layers::UI);
    // Called only for the error it logs when the component is missing.
    TestAutoDestroy(effect);
    return effect;
}

Framework::AutoDestroy* TestAutoDestroy(SceneObject* effect)
{
    if (!effect)
        return nullptr;
    auto* autoDestroy = effect->GetComponent<Framework::AutoDestroy>();
    if (!autoDestroy)
        Framework::Log::ShowError("@@@@[{0}] The error occurred to no a the component of AutoDestroy.", effect->Name());
    return autoDestroy;
}

} // namespace Client::Global
