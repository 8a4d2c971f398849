#pragma once

#include "battle/roles/RoleEnums.h"
#include "engine/core/math/Geometry.h"
#include "world/Model.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class BoxCollider2D;
}

namespace Client {

class Skill;
class SkillReference;

// The turn about z that points +x along the direction.
Quaternion Heading(Vector2 direction);

// One shot in flight; each kind adds its motion. It keeps its skill and weapon, but not its shooter: when that is
// gone it flies on and hits without doing damage.
class Bullet : public Model {
public:
    virtual void Init(Skill& skill, bool recyclePool);
    // Starts the flight from where it stands.
    virtual void Go(Role& shooter, int shootIndex, Vector3 direction, Role* target, float maxDistance);
    // Ends it, once.
    void Destroy() override;

    bool IsPenetrate() const { return m_IsPenetrate; }
    bool IsRecyclePool() const { return m_IsRecyclePool; }
    void SetDirection(Vector2 direction);

    // The enemies that its box, or without one its position, touches now. Allocates nothing when there are none.
    RoleList TestCollision(const RoleList* ignoreNpcs = nullptr) const;
    // Nothing when it touches nobody. A penetrating bullet leaves out those that it has touched since it last hit
    // them, which may leave the list empty.
    std::optional<RoleList> TestPenetrateCollision(const RoleList* ignoreNpcs = nullptr);
    void CallOnHit(const RoleList& targets, bool isDestroy);

protected:
    Skill& GetSkill() const { return *m_Skill; }
    const SkillReference& Row() const;
    std::shared_ptr<Role> Shooter() const { return m_Shooter.lock(); }
    const RoleList& Enemies() const;
    bool HasCollider() const { return m_BoxCollider.Get() != nullptr; }
    // Hits whatever it has moved into, and ends unless it penetrates.
    void HitStep();

private:
    std::shared_ptr<Skill> m_Skill;
    std::weak_ptr<Role> m_Shooter;
    RoleCamp m_EnemyCamp = RoleCamp::MonsterCamp;
    Engine::Ref<Engine::BoxCollider2D> m_BoxCollider;
    // The unique ids of the roles that it has hit and still overlaps.
    std::vector<std::uint32_t> m_HitRoles;
    bool m_IsPenetrate = false;
    bool m_IsRecyclePool = false;
};

} // namespace Client
