/*
 * Runs each coin as a routine of its own, with a cap on how many are in flight together.
 * PlayEffect scatters the start points and starts the routines; each checks the cap, makes its
 * coin through PlayGold, waits out the delay, flies it with a MoveGold2D and destroys it. The
 * shared counter rises once the coin exists and falls at the routine's end, which is how MaxCount
 * knows the room left.
 */
#include "world/coins/Gold2DEffectManager.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/core/math/Random.h"
#include "framework/resources/ResourceManager.h"
#include "framework/schedule/RoutineJoin.h"
#include "ui/GuiCanvas.h"
#include "world/frames/SpriteAnimation.h"
#include "world/paths/MoveGold2D.h"

namespace Client::Gold2DEffectManager {

namespace {

constexpr int MostInFlight = 30;
constexpr int AsTheClipSays = 0;

Engine::RunLocal<int> s_InFlight;

} // namespace

int MaxCount()
{
    return MostInFlight - *s_InFlight;
}

GO* PlayGold(Engine::Transform* parent, const std::string& clipName, float speed)
{
    Engine::SceneObject* coin = Engine::SceneObject::Create(clipName);
    coin->AddComponent<Engine::Image>()->SetRaycastTarget(false);
    auto* animation = coin->AddComponent<ImageAnimation>();
    animation->SetUpdateNativeSize(true);
    animation->Play(clipName, AsTheClipSays, speed, nullptr);
    coin->SetLayer(Engine::Layers::UI);
    coin->GetTransform()->SetParent(parent ? parent : Gui::GuiCanvas::CanvasT(), false);
    return coin->AddComponent<GO>();
}

void PlayEffect(Engine::Transform* parent, const std::string& clipName, float delay, Vector3 startPos, Vector3 endPos,
                float moveSpeed, int count, float range, float startScale, int /*userdata*/)
{
    Framework::RoutineJoin burst(&Framework::ResourceManager::Instance());
    const Vector3 along = Engine::Normalized(endPos - startPos);
    for (int i = 0; i < count; ++i) {
        // The offset may be negative: flying from x = 0 to x = 10 with a range of 2, a coin starts
        // anywhere from -2 to 2.
        const Vector3 start = startPos + along * Engine::Random::Range(-range, range);
        burst.StartSubTask(OnStartPlay(parent, clipName, delay, start, endPos, startScale, moveSpeed));
    }
}

Engine::Routine OnStartPlay(Engine::Ref<Engine::Transform> parent, std::string clipName, float delay, Vector3 startPos,
                            Vector3 endPos, float startScale, float moveSpeed)
{
    // Leaves before the counter is touched, so a refused coin needs no decrement.
    if (MaxCount() <= 0)
        co_return;
    const Engine::Ref coin(PlayGold(parent, clipName, 1));
    ++*s_InFlight;
    coin->GetTransform()->SetLocalScale(Vector3(startScale));
    coin->GetTransform()->SetPosition(startPos);
    if (delay > 0)
        co_await Engine::Seconds(delay);

    // The coin may be gone after a wait, so the reference is tested again; the counter falls
    // either way.
    if (coin) {
        const Engine::Ref mover(coin->GetSceneObject()->AddComponent<MoveGold2D>());
        mover->StartMove(startPos, endPos, moveSpeed);
        while (mover && mover->IsPlaying())
            co_await Engine::NextFrame();
    }
    if (coin)
        coin->Destroy();
    --*s_InFlight;
}

} // namespace Client::Gold2DEffectManager
