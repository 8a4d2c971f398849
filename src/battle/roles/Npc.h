#pragma once

#include "battle/roles/Role.h"

namespace Client {

// A monster or a pet: it carries the weapon that its row names.
class Npc : public Role {
public:
    Npc(RoleCamp camp, const RoleReference* row);

    // It fires standing still, at a target in reach.
    bool CheckShoot(ClientWeapon* weapon) override;

    // It has only the one weapon.
    void StartAutoSwapWeapon() {}
    void CloseAutoSwapWeapon() {}
};

} // namespace Client
