#pragma once

#include "world/models/RoleDisplay.h"

namespace Client {

// A role's body in the battle, and its clock: the model's frame hooks drive the role. It keeps the role alive, so
// that one which has left the battle can play out its death.
class RoleModel : public RoleDisplay {
public:
    // Null when the template is missing. `name` is for a frame model, which has no template.
    static RoleModel* CreateRoleModel(const ModelReference* mr, const std::string& name);

    void Init(Role* role, Vector3 pos, const ModelReference* mr) override;
    Role* GetRole() const { return m_Role.get(); }

    // Without such a child the point is the model's position, and the result false.
    bool GetChildPoint(const std::string& name, Vector3& point) const;
    // Turns the arm toward `aimPos` over the next frames and kicks the weapon back.
    virtual void PlayAimAction(Vector2 /*shotPos*/, Vector2 /*aimPos*/) {}
    // The same, with the arm there at once.
    virtual void StopAim(Vector2 /*shotPos*/, Vector2 /*aimPos*/) {}

    void CallIdlePlayCompleted(const std::string& animName) override;
    void CallAttackPlayCompleted(const std::string& animName) override;
    void CallMovePlayCompleted(const std::string& animName) override;
    void CallDiePlayCompleted(const std::string& animName) override;

    void Destroy() override;
    void OnDestroy() override;

protected:
    void OnPosition() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    bool ShowsLiveRole() const override;

private:
    std::shared_ptr<Role> m_Role;
    // A role that destroys its own model must outlive the call in which it does.
    std::shared_ptr<Role> m_FormerRole;
};

} // namespace Client
