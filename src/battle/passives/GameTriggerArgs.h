#pragma once

#include "battle/passives/PassiveEnums.h"

namespace Client {

enum class WeaponKind;

// What whoever raises a trigger lets the passive skills edit.
struct GameTriggerArgs {
    int AttackPoint = 0;
    int BulletCost = 0;
    int GetBulletCount = 0;
    // The kind of ammunition that an effect grants.
    WeaponKind GetBulletKind{};
    int SettleDamageCount = 0;
    // The kind of ammunition that is being gained.
    WeaponKind BulletKind{};

    // The two kinds stay.
    void Reset() { AttackPoint = BulletCost = GetBulletCount = SettleDamageCount = 0; }
};

} // namespace Client
