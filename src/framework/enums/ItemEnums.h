#pragma once

// Tables and saved records hold these numbers: never renumber them.
namespace Client {

enum class ItemKind { Equip, Chip, Bullet, Hammer };
enum class EquipType { Weapon, Pet, Body };
enum class WeaponKind { Null, N_WEAPON, S_WEAPON, H_WEAPON, L_WEAPON };
enum class ChipType { Normal, Special };
enum class CurrencyType { Money };

enum class PropertyKind {
    Null,
    ArmorPoint,
    WeaponDamage,
    PetDamage,
    Stability,
    PetArmor,
    ArmorPercent,
    LastDamage,
    LastArmor,
    GetChip,
    Luck,
    NBulletDamage,
    LBulletDamage,
    SBulletDamage,
    HBulletDamage,
    ElevateSkyDamage,
    ElevateLandDamage,
    ElevateBossDamage,
    AttackBasePoint,
    ShotSpeed,
    BulletCost,
    ReduceSkyDamage,
    ReduceLandDamage,
    ReduceBossDamage,
};

inline constexpr int PropertyKindCount = static_cast<int>(PropertyKind::ReduceBossDamage) + 1;

} // namespace Client
