#pragma once

namespace Client {

// The numbers of all four are stored in the passive skill table.

enum class TriggerKind { Null, Hit, Damage, OperateProperty, Attack, ObtainBullet };

enum class PassiveCondition {
    Null,
    GreaterHp,
    LessHp,
    Random,
    SShot,
    HShot,
    LShot,
    NShot,
    GetSBullet,
    GetHBullet,
    GetLBullet,
};

enum class PassiveKind {
    Null,
    DamageMultiple,
    BulletCostDescent,
    GetSBullet,
    GetHBullet,
    GetLBullet,
    GetRanBullet,
    SettleDamageCount,
    GetSBulletEffect,
    AllDamageAscent,
    SkyTargetDamage,
    MaxValue = SkyTargetDamage,
};

enum class PassiveWeaponForce { None, Penetrate, Explode, BeatBack, Freeze };

} // namespace Client
