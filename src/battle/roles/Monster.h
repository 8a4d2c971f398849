#pragma once

#include "battle/roles/Npc.h"

namespace Client {

class ClientChip;
class Stage;
enum class WeaponKind;

// An enemy, as strong as its stage makes it. Its death pays.
class Monster : public Npc {
public:
    static std::shared_ptr<Monster> Create(const Stage& stage, const RoleReference& row);
    Monster(const Stage& stage, const RoleReference& row);

    WeaponKind Weakness() const { return m_Weakness; }
    int OnCalcAttackPoint(ClientWeapon* weapon, Skill* skill) override;

    int GetDropMoney() const;
    // These two roll: null, or 0, when the roll fails. The healing is a share of the machine's maximum.
    std::shared_ptr<ClientChip> GetDropChip() const;
    float GetDropRecoverHP() const;
    // Draws the box and scatters its contents where the monster stands.
    void DropBox(int boxId) const;

protected:
    void OnCreateModel(RoleModel* roleModel) override;
    void OnSettleDamage(Role* shooter, ClientWeapon* weapon, int damagePoint) override;
    void OnWound(ClientWeapon* weapon, Skill* skill, Role* enemy) override;
    void OnDied(ClientWeapon* weapon, Skill* skill, Role* enemy) override;

private:
    void DropGold(int money) const;
    void DropLoot() const;

    WeaponKind m_Weakness;
    // The share of a boss's hit points for which hammer boxes have been paid.
    float m_BossDropWoundRate = 0;
};

} // namespace Client
