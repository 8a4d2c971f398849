/*
 * Builds a small battle world and gives the tests shortcuts into its fights. NewRun starts the
 * engine with the game's scene, writes bundles made from the JSON below over the packaged ones,
 * and fills the tables with rows that refer to those assets by name. StartAt then creates the
 * player and a battle, and StartArena quiets that battle so that the machine and the stage do
 * nothing unasked. The spawning, arming and firing helpers work on the global game and player, so
 * they need StartAt or StartArena first.
 */
#include "support/BattleTest.h"

#include "battle/Battle.h"
#include "battle/ai/AIMonsterComponent.h"
#include "battle/bullets/Bullet.h"
#include "engine/core/Files.h"
#include "framework/Global.h"
#include "framework/SoundManager.h"
#include "framework/tables/battle/ModelReference.h"
#include "framework/tables/items/UpgradeReference.h"
#include "pack/Package.h"
#include "player/items/ClientPet.h"
#include "player/items/ItemManager.h"
#include "world/drops/DropEffect.h"

using namespace Client;

namespace {

constexpr float Never = 1e6;
constexpr int ModelId = 1;

// The collider is 1 wide and 2 high with its centre at height 1, so a role at the origin covers y
// from 0 to 2 and fires from the middle. The die clip lasts as long as DieSeconds in the header.
Pack::FileMap RoleAssets()
{
    return {
        {"box.rig", R"({"name": "box", "bones": [{"name": "body"}], "animations": {
            "idle": {"duration": 1, "plays": 0}, "walk": {"duration": 1, "plays": 0},
            "attack": {"duration": 0.2}, "die": {"duration": 1}}})"},
        {"box.template", R"({"name": "box", "BoxCollider2D": {"offset": [0, 1], "size": [1, 2]}, "children": [
            {"name": "root", "Armature": {"rig": "role/box"}, "children": [
                {"name": "FirePoint", "position": [0, 1]}]}]})"},
    };
}

Pack::FileMap EffectAssets()
{
    return {
        {"bullet.template", R"({"name": "bullet", "BoxCollider2D": {"size": [0.4, 0.4]}})"},
        {"point.template", R"({"name": "point"})"},
        {"laser.template", R"({"name": "laser", "AutoDestroy": {"m_DestroyTime": 0.5}})"},
        {"beam.template", R"({"name": "beam", "children": [{"name": "1"}]})"},
        {"flash.template", R"({"name": "flash", "AutoDestroy": {"m_DestroyTime": 1000}})"},
    };
}

// The fixture's constants repeat numbers from here: a ground 6 high gives GroundHalfHeight 3, and
// the spawn point at x 6 gives SpawnAhead. A change to one needs the other.
Pack::FileMap MapAssets()
{
    const std::string piece = R"("SpriteRenderer": {"size": [60, 6]}, "BoxCollider2D": {"size": [60, 6]})";
    const std::string map = R"({"name": "map",
        "Map": {"m_Ground": "ground", "m_PlayerPoint": ".", "m_MonsterPoint": "spawn"}, "children": [
            {"name": "spawn", "children": [{"name": "ahead", "position": [6, 0]}]},
            {"name": "ground", "SpriteBackground": {}, "children": [
                {"name": "bg0", )" +
                            piece + R"(}, {"name": "bg1", )" + piece + "}]}]}";
    Pack::FileMap entries{{"NewMap.template", map}, {"OtherMap.template", map}};
    for (const std::string bar : {"HpBar1", "HpBar2", "HpBarBoss"})
        entries[bar + ".template"] = R"({"name": "bar", "SpriteHPBar": {}})";
    entries["hammer.template"] = R"({"name": "hammer", "SpriteHammer": {}})";
    entries["weakness.template"] = R"({"name": "weakness"})";
    entries["shadow.template"] = R"({"name": "shadow"})";
    return entries;
}

} // namespace

// The order matters. Loading the scene empties and relinks the data folder, so bundles written
// earlier would be lost, and DropGroup can be found only once the scene is there. AddTables is
// virtual and runs last, so an override may build on all of this.
void BattleTest::NewRun()
{
    LoadSceneWithoutTables();
    WriteBundles();
    Framework::SoundManager::Instance().LoadBundleResource("game_quorra/music.vbund");
    DropEffect::Init(Engine::SceneObject::Find("DropGroup")->GetTransform());
    AddTables();
}

void BattleTest::WriteBundles() const
{
    // Replacing a link leaves the package as it is.
    const std::filesystem::path folder = DataFolder() / "game_quorra/prefab";
    Engine::Files::Replace(folder / "role.vbund", Pack::Zip(RoleAssets()));
    Engine::Files::Replace(folder / "effects.vbund", Pack::Zip(EffectAssets()));
    Engine::Files::Replace(folder / "map.vbund", Pack::Zip(MapAssets()));
}

void BattleTest::AddTables()
{
    Add<ModelReference>(ModelId, [](auto& row) {
        row.Name = "box";
        row.Kind = ModelKind::BonesAnimation;
        row.ShadowName = "shadow";
        row.IdleAnimName = "idle";
        row.MoveAnimName = "walk";
        row.AttackAnimName = "attack";
        row.DieAnimName = "die";
        row.IdleAnimSpeed = row.MoveAnimSpeed = row.AttackAnimSpeed = row.DieAnimSpeed = 1;
    });
    for (const int id : {DummyId, GruntId, BossId, PetId, MachineId})
        Add<RoleReference>(id, [id](auto& row) {
            row.ModelId = ModelId;
            row.Hp = id == MachineId ? MachineHp : id == PetId ? PetHp : MonsterHp;
            row.RoleKind = id == BossId ? RoleKind::Boss : RoleKind::Beast;
            row.MoveSpeed = id == GruntId ? 0 : WalkSpeed;
            row.DefaultWeaponId = id == GruntId || id == PetId ? GunId : 0;
            // Roles with 0 act from birth; the others stay put for Never, which is why a dummy
            // does not walk although its MoveSpeed is 3.
            row.BirthStopTime = id == GruntId || id == MachineId ? 0 : Never;
            row.HorizonValue = {50};
        });

    Add<BulletReference>(1, [](auto& row) { row.FlyEffect = "bullet"; });
    Add<SkillReference>(1, [](auto& row) {
        row.BulletId = 1;
        row.Cooldown = 1;
        row.DamageRate = 1;
        row.BulletSpeed = 10;
        row.ShotCount = 1;
        row.ShotSpeedEase = static_cast<int>(Engine::Ease::Linear);
    });
    Add<EquipReference>(GunId, [](auto& row) {
        row.BulletKind = static_cast<int>(WeaponKind::N_WEAPON);
        row.DefaultSkills = {1};
        row.AttackDistance = GunRange;
        row.PropertiesKind = {PropertyKind::AttackBasePoint, PropertyKind::Stability};
        row.PropertiesValue = {{10}, {100}};
    });
    Add<EquipReference>(PetItemId, [](auto& row) {
        row.EquipType = EquipType::Pet;
        row.RoleId = PetId;
    });
    // Levels 1 to 4 get 0, 0.5, 1 and 1.5; without the cast, integer division would turn the
    // halves into 0 and 1.
    for (int level = 1; level <= 4; ++level)
        Add<UpgradeReference>(level,
                              [&](auto& row) { row.ArmorPower = row.AttackPower = static_cast<float>(level - 1) / 2; });

    for (int id = 1; id <= LastStageId; ++id)
        Add<StageReference>(id, [](auto& row) {
            row.MonList = {DummyId};
            row.FastRefreshInterval = FastInterval;
            row.SlowRefreshInterval = SlowInterval;
            row.RefreshGroupInterval = {GroupPause, GroupPause};
        });
}

void BattleTest::StartAt(int stageId)
{
    ASSERT_TRUE(MainPlayer::Create().Start());
    Game().CreateBattle(BattleField::Normal, stageId, nullptr);
}

void BattleTest::StartArena()
{
    Add<StageReference>(ArenaStageId, [](auto& row) { row.RefreshGroupInterval = {Never, Never}; });
    StartAt(ArenaStageId);
    Game().CurrentBattle()->DelayRefreshMonster(Never);
    Machine().PauseAI(Never);
    // The machine may not be valid until some frames have run, so a test can use it directly once
    // this has passed.
    ASSERT_TRUE(RunUntil([] { return Machine().IsValid(); }, 1));
}

std::vector<Bullet*> BattleTest::Bullets()
{
    auto bullets = Global::GetBulletGroup()->GetComponentsInChildren<Bullet>();
    // A destroyed bullet can still hang in the group, so it is filtered out here.
    std::erase_if(bullets, [](const Bullet* bullet) { return bullet->IsDestroy(); });
    return bullets;
}

int BattleTest::CountEffects(std::string_view name)
{
    // Looks at direct children by exact name and, unlike Bullets, does not leave out those already
    // marked as destroyed.
    const auto& effects = Global::GetBulletGroup()->GetTransform()->Children();
    return static_cast<int>(std::ranges::count(effects, name, &Engine::Transform::Name));
}

// There must be a row for roleId and a running battle, since both are dereferenced.
std::shared_ptr<Monster> BattleTest::Spawn(int roleId, Vector2 pos)
{
    const RoleReference& row = *RoleReference::GetReference(roleId);
    auto monster = Monster::Create(*Game().CurrentStage(), row);
    monster->AddComponent<AIMonsterComponent>();
    monster->CreateModel(row.ModelId, {pos, 0}, "monster");
    return monster;
}

void BattleTest::KillMonsters()
{
    Game().ForeachRoleList(RoleCamp::MonsterCamp, Kill);
}

ClientWeapon& BattleTest::Arm()
{
    Machine().SetWeapoin(ItemManager::CreateWeapon(GunId, 1).get());
    return *Machine().GetWeapon();
}

void BattleTest::FireAt(Role& target)
{
    // MachineSkill looks up the first skill of the weapon in hand, so the gun has to come first.
    Arm();
    Machine().SelectNewTarget(&target);
    MachineSkill().SetStatus(SkillStatus::ShootBegin);
    ASSERT_TRUE(MachineSkill().Shoot(Machine()));
    Step();
}

ClientPet& BattleTest::NewPetItem()
{
    Machine().BagCreateEquip(PetItemId, 1);
    // The new item is the last in the bag, and the row's Pet type makes the cast valid.
    return static_cast<ClientPet&>(*Machine().EquipBag().back());
}

Pet& BattleTest::JoinPet()
{
    ClientPet& item = NewPetItem();
    Machine().WearEquip(&item);
    Step(2);
    return *item.GetPet();
}
