/*
 * Places a map at the origin and works out positions on it. Entry points come from transforms set
 * in the map, or from the map's own position where one is absent. Monster points are also
 * scattered at random and then clamped to the ground.
 */
#include "battle/Map.h"

#include "engine/core/math/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "framework/Global.h"
#include "world/SpriteBackground.h"
#include "world/cameras/GameCamera.h"

namespace Client {

namespace {
// Monsters appear up to so far from their spawn point.
constexpr float SpawnScatter = 5.5f;
} // namespace

Map* Map::Create(const std::string& mapName)
{
    Engine::SceneObject* object = Global::InstantiateGo(Global::MapBundle, mapName);
    if (!object)
        return nullptr;
    object->GetTransform()->SetPosition(Vector3(0));
    object->GetTransform()->SetLocalRotation({1, 0, 0, 0});
    return object->GetOrAddComponent<Map>();
}

Vector3 Map::ClampBounds(Vector3 pos, bool adjust_z) const
{
    // Without a ground, x and y pass through unchanged.
    if (m_Ground) {
        const Engine::Bounds bounds = m_Ground->GetMaxBounds();
        pos.x = Global::Clamp(pos.x, bounds.Min().x, bounds.Max().x);
        pos.y = Global::Clamp(pos.y, bounds.Min().y, bounds.Max().y);
    }
    // Depth follows the clamped height: a y of 20 cut to 12 gives z 1.2, not 2.
    if (adjust_z)
        pos.z = pos.y * DepthPerHeight;
    return pos;
}

Vector3 Map::GetPlayerRefreshPoint() const
{
    const Vector3 pos = m_PlayerPoint ? m_PlayerPoint->Position() : Pos();
    return {pos.x, pos.y, pos.y * DepthPerHeight};
}

Vector3 Map::GetMonsterRefreshPoint() const
{
    Vector3 pos = m_MonsterPoint ? m_MonsterPoint->Position() : Pos();
    // Only a child point moves with the camera: a child at x 9 with the camera at x 100 gives 109.
    if (m_MonsterPoint && m_MonsterPoint->ChildCount() > 0) {
        pos = m_MonsterPoint->GetChild(Engine::Random::Range(0, m_MonsterPoint->ChildCount()))->Position();
        if (const GameCamera* camera = Global::GetCamera2D())
            pos.x += camera->GetPos().x;
    }
    const float distance = Engine::Random::Range(0.f, SpawnScatter);
    const auto degrees = static_cast<float>(Engine::Random::Range(0, 360));
    // Clamping comes last because the scatter can carry a point off the ground.
    return ClampBounds(Global::CalcCircle(pos, degrees * Engine::Deg2Rad, distance), true);
}

Engine::Transform* Map::GetArrivePoint() const
{
    return GetTransform()->Find("arrive_point");
}

void Map::DescribeFields(Engine::FieldList& fields)
{
    Model::DescribeFields(fields);
    fields("m_Ground", m_Ground)("m_PlayerPoint", m_PlayerPoint)("m_MonsterPoint", m_MonsterPoint);
}

} // namespace Client
