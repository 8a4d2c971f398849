/*
 * Takes one coin through its show as a chain of routines. After the delay OnStartPlay activates
 * the object, runs the jump and the sprite frames side by side, waits for both, and then sends a
 * MoveGold along a Bezier curve to the target. Awake must have run before the frames play, since
 * it sets the image they are written to.
 */
#include "world/coins/GoldEffect.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "framework/schedule/RoutineJoin.h"
#include "world/paths/Bezier.h"
#include "world/paths/MoveFish.h"

namespace Client {

namespace {

constexpr float RiseSeconds = 0.3f;
constexpr float FallSeconds = 0.3f;
constexpr float SettleSeconds = 0.2f;
constexpr float DipShare = 0.3f; // of the jump's height

} // namespace

void GoldEffect::Awake()
{
    m_Icon = GetSceneObject()->GetOrAddComponent<Engine::Image>();
    m_Icon->SetRaycastTarget(false);
}

Engine::Routine GoldEffect::OnStartPlay(float delay, Vector3 targetPos, int curveSoomth, float moveSpeed,
                                        float jumpOffset, float startScale, float endScale, OkCallback onOk)
{
    // The routine is not the coin's own, so the coin may be gone after any wait.
    const Engine::Ref coin(GetSceneObject());
    if (delay > 0)
        co_await Engine::Seconds(delay);

    if (coin) {
        coin->SetActive(true);
        m_TargetPos = targetPos;
        Framework::RoutineJoin join(this);
        join.StartSubTask(OnStartJump(RiseSeconds, FallSeconds, SettleSeconds, jumpOffset));
        join.StartSubTask(OnStartRotation());
        co_await join.WaitForAll();
    }

    if (coin) {
        const Vector3 start = GetTransform()->Position();
        Vector3 c1, c2;
        Bezier::CalcControlPoint(start, m_TargetPos, c1, c2);
        const Engine::Ref mover(coin->GetOrAddComponent<MoveGold>());
        mover->SetMoveScale(startScale, endScale);
        mover->StartMove({start, c1, c2, m_TargetPos}, curveSoomth, moveSpeed, MoveDirection::First);
        while (mover && !mover->IsMoveFinish())
            co_await Engine::NextFrame();
    }

    // Called even when the coin is gone, so that the receiver can still settle its count.
    if (onOk)
        onOk(coin);
}

Engine::Routine GoldEffect::OnStartJump(float sliceTime1, float sliceTime2, float sliceTime3, float offest)
{
    Engine::Transform& coin = *GetTransform();
    const Vector3 rest = coin.Position(), up{0, offest, 0};
    // Four stops bound three slices: from y = 0 with a height of 10 they are 0, 10, -3 and 0.
    const std::array stops{rest, rest + up, rest - up * DipShare, rest};
    const std::array lengths{sliceTime1, sliceTime2, sliceTime3};

    float elapsed = 0;
    for (std::size_t slice = 0; slice < lengths.size();) {
        elapsed += Engine::Time::DeltaTime();
        const float share = Engine::Clamp01(elapsed / lengths[slice]);
        coin.SetPosition(Engine::Lerp(stops[slice], stops[slice + 1], share));
        if (slice == 0)
            coin.SetLocalScale(Vector3(share));
        // The surplus carries into the next slice, so long frames do not stretch the jump: 0.35 s
        // in a slice of 0.3 s leaves 0.05 s.
        if (elapsed >= lengths[slice])
            elapsed -= lengths[slice++];
        if (slice < lengths.size())
            co_await Engine::NextFrame();
    }
}

Engine::Routine GoldEffect::OnStartRotation()
{
    if (m_FrameInterval <= 0)
        co_return;
    const double start = Engine::Time::Now();
    const int last = static_cast<int>(m_Sprites.size()) - 1;
    // Starting at -1 lets a single sprite still be shown; with no sprites, last is -1 too and the
    // loop is skipped.
    for (int index = -1; index < last;) {
        // The index comes from the clock, so slow frames skip sprites: 0.32 s at 0.1 s each gives
        // 3. The cap keeps it inside the list and ends the loop.
        index = std::min(Engine::ToInt((Engine::Time::Now() - start) / m_FrameInterval), last);
        m_Icon->SetSprite(m_Sprites[index]);
        co_await Engine::NextFrame();
    }
}

void GoldEffect::DescribeFields(Engine::FieldList& fields)
{
    fields("m_Sprites", m_Sprites)("m_FrameInterval", m_FrameInterval);
}

} // namespace Client
