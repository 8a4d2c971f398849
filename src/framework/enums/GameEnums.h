#pragma once

// Tables and saved records hold these numbers: never renumber them.
namespace Client {

enum class GameLanguage { Chinese, English };
enum class AudioKind { Dead, BGM, Relive, Upgrade, Click, GetGold, Turntable };
enum class MissionKind { KillMonster, KillStage, KillBoss, UsePet, UpgradeAttack, KillMonsterId, SellItem };

enum class Nation {
    Null,
    China,
    Hongkang,
    American,
    Japan,
    Korea,
    England,
    Australia,
    Canada,
    Germany,
    France,
    Russia,
    MaxValue,
};

} // namespace Client
