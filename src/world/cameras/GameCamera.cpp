/*
 * Holds the wanted position apart from the shown one. Update passes m_Pos to OnUpdate, which a
 * derived camera overrides to change the position before calling this base version. The base
 * stores the result, places the transform, reports the move through onPosition and last adds the
 * shake. Start takes the first position and the half size from the scene, so the size getters hold
 * zero until then.
 */
#include "world/cameras/GameCamera.h"

#include "engine/core/Time.h"
#include "engine/core/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/post/ColorGrading.h"
#include "engine/scene/Fields.h"

namespace {
constexpr float MonsterMargin = 2;
}

void GameCamera::SetFollower(Engine::Transform* follower, bool /*adjustPos*/)
{
    m_Follower = follower;
}

void GameCamera::SetPos(Vector3 pos, bool refresh)
{
    m_Pos = pos;
    if (refresh)
        GetTransform()->SetPosition(pos);
}

Vector3 GameCamera::GetPos(GameCameraPos gcp) const
{
    // In the order of GameCameraPos, whose value is the index; x runs to the right and y upward. A
    // value beyond the table yields the centre.
    static const Vector2 Anchors[] = {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    const auto index = static_cast<std::size_t>(gcp);
    return index < std::size(Anchors) ? GetPos() + Vector3(Anchors[index] * m_HalfSize, 0) : GetPos();
}

Vector3 GameCamera::GetMonsterRefreshPos() const
{
    return GetPos() + Vector3(CalcHalfSize().x + MonsterMargin, 0, 0);
}

Engine::Rect GameCamera::GetRect() const
{
    const Vector2 center(GetPos());
    return Engine::Rect::FromCorners(center - CalcHalfSize(), center + CalcHalfSize());
}

Vector2 GameCamera::CalcHalfSize() const
{
    // The camera's own proportions, not the window's: with bars around the picture the two differ.
    const auto* camera = GetComponent<Engine::Camera>();
    return camera ? Vector2(camera->Aspect(), 1) * camera->OrthographicSize() : Vector2(0);
}

void GameCamera::SetShake(Vector2 size, float timeLen)
{
    ShakeSize = size;
    ShakeTimeLen = timeLen;
}

void GameCamera::EnableColorGrading(bool enable)
{
    if (m_ColorGrading && (!enable || m_ColorGrading->IsSupported()))
        m_ColorGrading->SetEnabled(enable);
}

void GameCamera::Awake()
{
    m_ColorGrading = GetComponent<Engine::ColorGrading>();
}

void GameCamera::Start()
{
    m_Pos = GetPos();
    m_HalfSize = CalcHalfSize();
}

void GameCamera::OnUpdate(Vector3 pos)
{
    // Must be taken before SetPos overwrites the transform. It includes the way back from the last
    // frame's shake.
    const Vector2 moved(pos - GetPos());
    SetPos(pos, true);
    if (moved != Vector2(0))
        onPosition(*this, moved.x, moved.y);

    if (ShakeTimeLen > 0) {
        const float x = Engine::Random::Range(-ShakeSize.x, ShakeSize.x);
        const float y = Engine::Random::Range(-ShakeSize.y, ShakeSize.y);
        ShakeTimeLen -= Engine::Time::DeltaTime();
        // Only the transform gets the offset; m_Pos stays unshaken, so the shakes of successive
        // frames do not add up.
        GetTransform()->SetPosition(pos + Vector3(x, y, 0));
    }
}

void GameCamera::DescribeFields(Engine::FieldList& fields)
{
    fields("m_Follower", m_Follower)("ShakeSize", ShakeSize)("ShakeTimeLen", ShakeTimeLen);
}
