#pragma once

#include "world/models/RoleDisplay.h"

namespace Client {

class ClientWeapon;

// A role's body on a screen. It drives no role and reports to none.
class UIRoleModel : public RoleDisplay {
public:
    // Null when the template is missing. `name` is for a frame model, which has no template.
    static UIRoleModel* CreateRoleModel(const ModelReference* mr, const std::string& name);

    // The model's own position when there is no such child.
    Vector3 GetChildPoint(const std::string& name) const;
    // The aim runs from the origin to `targetPos`.
    virtual void PlayAimAction(ClientWeapon* /*weapon*/, Vector2 /*targetPos*/) {}
    virtual void StopAim(ClientWeapon* /*weapon*/, Vector2 /*targetPos*/) {}

private:
    Engine::Transform* AttachmentRoot() override;

    Engine::Ref<Engine::Transform> m_AttachmentRoot;
};

} // namespace Client
