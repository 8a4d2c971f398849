#pragma once

#include "world/Model.h"

#include <string>

namespace Client {

class SpriteBackground;

// The ground of a battle: it bounds every position and says where the machine and the monsters enter.
class Map : public Model {
public:
    static constexpr const char* NormalMapName = "NewMap";
    // z is this share of y, so that what stands lower on the screen is drawn in front.
    static constexpr float DepthPerHeight = 0.1f;

    // Null when there is no such template.
    static Map* Create(const std::string& mapName);

    Vector3 ClampBounds(Vector3 pos, bool adjust_z) const;
    Vector3 GetPlayerRefreshPoint() const;
    Vector3 GetMonsterRefreshPoint() const;
    Engine::Transform* GetArrivePoint() const;

    void DescribeFields(Engine::FieldList& fields) override;

private:
    Engine::Ref<SpriteBackground> m_Ground;
    Engine::Ref<Engine::Transform> m_PlayerPoint;
    // Its children, if it has any, are the spawn points, with x counted from the camera.
    Engine::Ref<Engine::Transform> m_MonsterPoint;
};

} // namespace Client
