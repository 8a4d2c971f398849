/*
 * Arms monsters and pets with the weapon of their table row, if they have one, and holds their
 * fire while they move.
 */
#include "battle/roles/Npc.h"

#include "framework/tables/battle/RoleReference.h"
#include "player/items/ClientWeapon.h"
#include "player/items/ItemManager.h"

namespace Client {

Npc::Npc(RoleCamp camp, const RoleReference* row) : Role(camp, row)
{
    if (row)
        SetWeapoin(ItemManager::CreateWeapon(row->DefaultWeaponId, 1).get());
}

bool Npc::CheckShoot(ClientWeapon* weapon)
{
    return CanAttack(weapon, AttackTarget()) && !IsMoving();
}

} // namespace Client
