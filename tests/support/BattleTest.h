#pragma once

#include "battle/GameManager.h"
#include "battle/passives/PassiveSkillReference.h"
#include "battle/roles/Monster.h"
#include "battle/roles/Pet.h"
#include "battle/skills/Skill.h"
#include "framework/tables/battle/BulletReference.h"
#include "framework/tables/battle/RoleReference.h"
#include "framework/tables/battle/SkillReference.h"
#include "framework/tables/battle/StageReference.h"
#include "framework/tables/items/EquipReference.h"
#include "player/MainPlayer.h"
#include "player/items/ClientWeapon.h"
#include "support/GameTest.h"

// The real scene with tables, models, bullets and maps of its own, so that no tuning of the game moves a test.
// Every role is a box 1 wide and 2 high that shoots from its centre, and there is one gun: 10 damage once a second.
// A test edits the rows that it is about, before or after it starts the fight.
class BattleTest : public GameTest {
protected:
    // Stands still, unarmed.
    static constexpr int DummyId = 1;
    // Shoots, but cannot leave its place.
    static constexpr int GruntId = 2;
    // A boss, but otherwise a dummy.
    static constexpr int BossId = 3;
    // Armed, but waits for `ResumeAI`.
    static constexpr int PetId = 4;
    // Unarmed until `Arm`.
    static constexpr int MachineId = 7;

    static constexpr int MachineHp = 1000;
    static constexpr int MonsterHp = 100;
    static constexpr int PetHp = 200;
    static constexpr float WalkSpeed = 3;
    static constexpr double DieSeconds = 1;

    static constexpr int GunId = 1;
    static constexpr int PetItemId = 2;
    static constexpr float GunRange = 12;

    // The stages from 1 to the last have one dummy each.
    static constexpr int LastStageId = 7;
    static constexpr int ArenaStageId = 100;
    static constexpr float FastInterval = 1;
    static constexpr float SlowInterval = 3;
    static constexpr float GroupPause = 2;
    static constexpr float GroundHalfHeight = 3;
    // From the camera.
    static constexpr float SpawnAhead = 6;

    static constexpr double TwoFrames = 2.1 * FrameSeconds;

    void SetUp() override { NewRun(); }
    // The next run of the same player, up to where the game would start.
    void NewRun();
    virtual void AddTables();

    // The game without its main screen.
    void StartAt(int stageId);
    // A stage that sends nothing, with the machine at the origin and its AI stopped.
    void StartArena();

    template <class Row, class Fill>
    static void Add(int id, Fill fill)
    {
        Row row;
        row.Id = id;
        fill(row);
        Row::AddReference(std::move(row));
    }

    template <class Row>
    static Row& Edit(int id)
    {
        return const_cast<Row&>(*Row::GetReference(id));
    }

    static Client::SkillReference& SkillRow() { return Edit<Client::SkillReference>(1); }
    // The looks are "bullet" (a small box), "point", "laser" (lasts 0.5 s) and "beam"; "flash" is an effect that stays.
    static Client::BulletReference& BulletRow() { return Edit<Client::BulletReference>(1); }

    static Client::GameManager& Game() { return Client::GameManager::Instance(); }
    static Client::MainPlayer& Machine() { return *Client::MainPlayer::Instance(); }
    static Client::Skill& MachineSkill() { return *Machine().GetWeapon()->Skills().at(0); }
    static const Client::RoleList& Monsters() { return Game().GetRoles(Client::RoleCamp::MonsterCamp); }
    // Those in flight, oldest first.
    static std::vector<Client::Bullet*> Bullets();
    static int CountEffects(std::string_view name);

    static std::shared_ptr<Client::Monster> Spawn(int roleId, Vector2 pos);
    static void Kill(Client::Role& role) { role.SettleDamage(Engine::MaxInt, nullptr); }
    static void KillMonsters();
    // Gives the machine a new gun, from the rows as they are now.
    static Client::ClientWeapon& Arm();
    // One shot of a new gun, up to the frame in which its bullets appear.
    void FireAt(Client::Role& target);
    static Client::ClientPet& NewPetItem();
    Client::Pet& JoinPet();

private:
    void WriteBundles() const;
};
