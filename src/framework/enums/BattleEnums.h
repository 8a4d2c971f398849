#pragma once

// Tables and saved records hold these numbers: never renumber them.
namespace Client {

enum class FightMode { Auto, HalfAuto, Manual };
enum class StageKind { Normal, Boss };

enum class RoleKind { Beast, Birds, Boss };
enum class RoleHorizonKind { Rectangle, Circle };
// The four weapon values equal those of WeaponKind.
enum class RoleWeakness { None, NWeapon, SWeapon, HWeapon, LWeapon, Random };
enum class ModelKind { FrameAnimation, BonesAnimation };

enum class SkillType {
    SkillNormal = 1,
    SkillLaser,
    SkillMissile,
    SkillSkyMissile,
    SkillSerial,
    SkillFan,
    SkillCircle,
    SkillTriangle,
    SkillHelix,
    SkillRound,
};

} // namespace Client
