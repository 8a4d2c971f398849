/*
 * Loads the tables of one folder and follows the ids and names in their rows to other rows and to
 * assets. CheckTables gives the list of table types to CheckAll, which clears and loads them, then
 * calls the CheckRow overload that fits each row, and ends with CheckExpectations. Rows are found
 * through static functions of the table types, so the loaded tables are shared state, and all must
 * be in place before the first row is checked.
 */
#include "check/Tables.h"

#include "battle/passives/PassiveSkillReference.h"
#include "check/RowCheck.h"
#include "engine/animation/Armature.h"
#include "engine/core/Files.h"
#include "engine/scene/SceneObject.h"
#include "framework/tables/battle/AudioReference.h"
#include "framework/tables/battle/BulletReference.h"
#include "framework/tables/battle/ChallengeReference.h"
#include "framework/tables/battle/DungeonReference.h"
#include "framework/tables/battle/ModelReference.h"
#include "framework/tables/battle/RoleReference.h"
#include "framework/tables/battle/SkillReference.h"
#include "framework/tables/battle/StageReference.h"
#include "framework/tables/items/BoxReference.h"
#include "framework/tables/items/ChipReference.h"
#include "framework/tables/items/DropReference.h"
#include "framework/tables/items/EquipReference.h"
#include "framework/tables/items/MachineUpgradeReference.h"
#include "framework/tables/items/PropertyReference.h"
#include "framework/tables/items/QualityReference.h"
#include "framework/tables/items/SellReference.h"
#include "framework/tables/items/UpgradeReference.h"
#include "framework/tables/rules/HammerReference.h"
#include "framework/tables/rules/LotteryReference.h"
#include "framework/tables/rules/MiscReference.h"
#include "framework/tables/rules/MissionReference.h"
#include "framework/tables/rules/OfflineRewardReference.h"
#include "framework/tables/rules/SimNameReference.h"
#include "framework/texts/GameEnum.h"
#include "player/progress/UnlockFunctionReference.h"

namespace Check {

using namespace Client;
using Engine::Format;

namespace {

// The tables without a function of their own name nothing.
void CheckRow(const RowCheck&, const CReference&) {}

// What fights

void CheckRow(const RowCheck& check, const RoleReference& role)
{
    // Row reports a missing row and returns null. The checks below test the pointers and are
    // skipped then, so one bad id does not bring further faults.
    const auto* model = check.Row<ModelReference>(role.ModelId);
    const auto* weapon = check.Row<EquipReference>(role.DefaultWeaponId);
    check.OptionalRow<AudioReference>(role.DieAudioId);
    check.OptionalRow<AudioReference>(role.BirthAudioId);
    check.Effect(role.BirthEffect);

    // Equal values are a fault too: a distance of 2 with a blind zone of 2 is reported.
    if (weapon)
        check.Expect(weapon->AttackDistance > role.BlindZone, "its weapon reaches no further than its blind zone");
    // Frame animations are left out because they consist of sprites; the check of ModelReference
    // looks for no "role" template for them either.
    if (model && weapon && model->Kind != ModelKind::FrameAnimation && !RowCheck::IsNone(weapon->FirePoint))
        if (const Engine::SceneObject* body = check.Prefab("role", model->Name)) {
            const auto parts = body->GetComponentsInChildren<Engine::Transform>(true);
            const auto isFirePoint = [&](auto* part) { return part->GetSceneObject()->Name() == weapon->FirePoint; };
            check.Expect(std::ranges::any_of(parts, isFirePoint),
                         Format("\"{0}\" has no fire point \"{1}\"", model->Name, weapon->FirePoint));
        }
}

void CheckRow(const RowCheck& check, const ModelReference& model)
{
    check.Prefab("map", model.ShadowName);
    check.Effect(model.DieEffect);
    check.Effect(model.SwapWeapon);

    const std::string animations[] = {model.IdleAnimName, model.MoveAnimName, model.AttackAnimName, model.DieAnimName};
    if (model.Kind == ModelKind::FrameAnimation) {
        // Only the first frame is looked for: the clip "idle" needs the sprite "idle_0" in the
        // model's atlas. An empty clip name becomes "_0", which does not count as none, so it is
        // reported and not skipped.
        for (const std::string& clip : animations)
            check.Sprite(model.Name, clip + "_0");
    } else if (const Engine::SceneObject* body = check.Prefab("role", model.Name)) {
        const auto* armature = body->GetComponentInChildren<Engine::Armature>(true);
        // A body without an armature is reported as lacking each of the animations.
        for (const std::string& animation : animations)
            check.Expect(armature && armature->HasAnimation(animation),
                         Format("\"{0}\" has no animation \"{1}\"", model.Name, animation));
    }
}

void CheckRow(const RowCheck& check, const SkillReference& skill)
{
    const auto* bullet = check.Row<BulletReference>(skill.BulletId);
    // A laser's shot lasts until its beam is gone.
    if (bullet && skill.GetSkillType() == SkillType::SkillLaser)
        check.Effect(bullet->FlyEffect);
}

void CheckRow(const RowCheck& check, const BulletReference& bullet)
{
    // Here the fly effect only has to load. The check of SkillReference asks for its AutoDestroy
    // when the skill is a laser, while the effects below need one in any case.
    check.Prefab("effects", bullet.FlyEffect);
    for (const std::string& effect : {bullet.ShotEffect, bullet.HitEffect, bullet.ExplodeEffect})
        check.Effect(effect);
}

void CheckRow(const RowCheck& check, const StageReference& stage)
{
    for (const int monster : stage.MonList)
        check.Row<RoleReference>(monster);
    check.OptionalRow<AudioReference>(stage.BackgroundAudioId);
    check.OptionalRow<ChallengeReference>(stage.ChallengeId);
    check.Effect(stage.EnterEffect);

    // These three are sought by the stage they cover and not by an id in the stage's row, so a gap
    // in their coverage shows up only here.
    check.Expect(HammerReference::FindHR(stage.Id), "no hammer row covers it");
    check.Expect(LotteryReference::FindLotteryReference(stage.Id), "no wheel row covers it");
    check.Expect(OfflineRewardReference::FindORR(stage.Id), "no offline row covers it");
}

void CheckRow(const RowCheck& check, const ChallengeReference& challenge)
{
    // Row does not pass over 0 as OptionalRow does, so all four stages must be filled in.
    for (const int stage : {challenge.GetEnterStageId(), challenge.GetLeaveStageId(), challenge.LoseReturnStageId,
                            challenge.WinReturnStageId})
        check.Row<StageReference>(stage);
    check.Expect(challenge.ClampStageId.size() == 2, "ClampStageId needs two values");
    check.Row<BoxReference>(challenge.BoxId);
    check.OptionalRow<BoxReference>(challenge.OpenDropBoxId);
    // BossIcon names two assets, this sprite and the template in "uirole" below.
    check.Sprite("bossicon", challenge.BossIcon);
    check.Sprite("dunsmallicon", challenge.Icon);
    check.Prefab("uirole", challenge.BossIcon);
    check.Prefab("map", challenge.MapName);
}

void CheckRow(const RowCheck& check, const DungeonReference& dialogue)
{
    check.Row<StageReference>(dialogue.StageId);
    check.Sprite("dungeonicon", dialogue.Icon);
}

void CheckRow(const RowCheck& check, const AudioReference& sound)
{
    check.Clip(sound.Name);
}

// Items

void CheckRow(const RowCheck& check, const EquipReference& item)
{
    // One icon name must exist in all three atlases. An empty name passes here; CheckOwnable
    // reports it for equipment that a player can get.
    for (const char* atlas : {"equipicon1", "equipicon2", "dropicon"})
        check.Sprite(atlas, item.Icon);
    check.OptionalRows<PassiveSkillReference>(item.PassiveSkills);
    check.OptionalRows<PassiveSkillReference>(item.RanPassiveSkills);
    check.OptionalRows<SkillReference>(item.DefaultSkills);
    check.Effect(item.DieEffect);

    // RoleId is followed for pets only and AppearanceId for bodies only, so other equipment may
    // hold anything in these cells.
    if (item.EquipType == EquipType::Pet)
        check.Row<RoleReference>(item.RoleId);
    if (item.EquipType == EquipType::Body)
        if (const auto* model = check.Row<ModelReference>(item.AppearanceId))
            check.Prefab("uirole", model->Name);
}

// The text names kind, quality and level but not the item, so Report joins all items that lack the
// same price into one line.
void CheckPrice(const RowCheck& check, ItemKind kind, int quality, int level)
{
    check.Expect(SellReference::FindSellReference(kind, quality, level),
                 Format("no {0} of quality {1} and level {2} has a price", GameEnum::Identifier(kind), quality, level));
}

// Equipment that the player can come by.
void CheckOwnable(const RowCheck& check, int equipId, int level)
{
    const auto* item = check.Row<EquipReference>(equipId);
    if (!item)
        return;
    check.Expect(!RowCheck::IsNone(item->Icon), Format("equipment {0} has no icon", equipId));
    // Levels count from 1, and each property has its own list with a value for each level. At
    // level 3, a list of five values passes and a list of two is a fault. Equipment without
    // properties passes at any level.
    for (const std::vector<float>& values : item->PropertiesValue)
        check.Expect(level >= 1 && level <= std::ssize(values),
                     Format("equipment {0} has no values for level {1}", equipId, level));
    CheckPrice(check, ItemKind::Equip, item->Quality, level);
}

void CheckRow(const RowCheck& check, const ChipReference& chip)
{
    check.Sprite("chipicon", chip.Icon);
    check.OptionalRows<PassiveSkillReference>(chip.PassiveSkill);
    CheckPrice(check, ItemKind::Chip, chip.Quality, chip.Level);
}

void CheckRow(const RowCheck& check, const BoxReference& box)
{
    // The level of equipment stands in the box, so its values and price are checked from here. A
    // chip has its level in its own row, which checks the price itself. Items of other kinds are
    // not followed.
    for (const BoxReference::BoxItem& item : box.Items) {
        if (item.GetItemType() == ItemKind::Equip && item.ItemId > 0)
            CheckOwnable(check, item.ItemId, item.Level);
        else if (item.GetItemType() == ItemKind::Chip)
            check.OptionalRow<ChipReference>(item.ItemId);
    }
}

void CheckRow(const RowCheck& check, const DropReference& drop)
{
    check.Row<RoleReference>(drop.RoleId);
    check.OptionalRows<BoxReference>(drop.BoxIds);
}

void CheckRow(const RowCheck& check, const QualityReference& quality)
{
    for (const std::string& sprite :
         {quality.Color1, quality.Color2, quality.Color3, quality.LotteryColor1, quality.LotteryColor2})
        check.Sprite("coloricon", sprite);
}

void CheckRow(const RowCheck& check, const PropertyReference& property)
{
    check.Sprite("propertyicon", property.Icon);
}

// Rules

void CheckRow(const RowCheck& check, const MiscReference& setting)
{
    // The number depends on the setting's id and is a minimum, so surplus values are no fault.
    const std::size_t needed = MiscReference::ValuesNeeded(setting.Id);
    check.Expect(setting.InitValues.size() >= needed, Format("InitValues needs {0} values", needed));
}

void CheckRow(const RowCheck& check, const MissionReference& mission)
{
    check.OptionalRows<BoxReference>(mission.BoxIds);
    check.OptionalRows<BoxReference>(mission.AdvBoxIds);
    check.OptionalRow<StageReference>(mission.StageCondition);
    // The monster is followed only when the mission's kind uses it; in other missions the cell may
    // hold anything.
    if (mission.GetMissionKind() == MissionKind::KillMonsterId)
        check.Row<RoleReference>(mission.KillMonsterId);
}

void CheckRow(const RowCheck& check, const UnlockFunctionReference& unlock)
{
    if (unlock.GetUnlockMode() == UnlockMode::KillMonsterId)
        check.Row<RoleReference>(unlock.KillMonsterId);
}

void CheckRow(const RowCheck& check, const HammerReference& hammer)
{
    check.OptionalRow<BoxReference>(hammer.BoxId);
    // The click effect comes from "uieffects", the other from the default bundle "effects". Both
    // need an AutoDestroy.
    check.Effect(hammer.ClickEffect, "uieffects");
    check.Effect(hammer.ExplodeEffect);
}

void CheckRow(const RowCheck& check, const LotteryReference& wheel)
{
    check.Row<BoxReference>(wheel.DrawBoxId);
    check.Row<BoxReference>(wheel.ShowBoxId);
}

void CheckRow(const RowCheck& check, const OfflineRewardReference& reward)
{
    check.Row<BoxReference>(reward.NormalBoxId);
    check.Row<BoxReference>(reward.AdvanceBoxId);
}

// What the game asks for by itself, or by the value of an enumeration.
void CheckExpectations(const RowCheck& check)
{
    check.Prefab("map", "NewMap");
    // The setting holds floats, so each id is converted first. The weapons are checked at level 1,
    // for values, icon and price.
    for (const float weapon : MiscReference::InitReadyWeaponId())
        CheckOwnable(check, Engine::ToInt(weapon), 1);
    check.Expect(HammerReference::FindHR(0) && LotteryReference::FindLotteryReference(0) &&
                     OfflineRewardReference::FindORR(0),
                 "the hammer, wheel and offline rows must cover stage 0, where a new game is");

    // The display name of a nation doubles as the name of its icon, so changing one means changing
    // the other.
    for (const auto& [nation, attribute] : DeclaredValues(Nation{}))
        if (const auto* names = dynamic_cast<const GameEditDisplayAttribute*>(attribute))
            check.Sprite("nationicon", names->Display);
    // The icons are named by number, and each number between the two ends is asked for: ends of 1
    // and 3 would need "1", "2" and "3". A gap in the enumeration would be reported as a missing
    // sprite, while "0" would pass as none.
    for (int kind = int(WeaponKind::N_WEAPON); kind <= int(WeaponKind::L_WEAPON); ++kind)
        check.Sprite("weaknessicon", std::to_string(kind));
}

// Works in separate passes because a row may name rows of a table further down the list, as
// RoleReference does with EquipReference. The loads are joined with & on integers, which does not
// stop at the first failure as && would, so each table that fails to load is reported before the
// return.
template <class... Tables>
void CheckAll(const std::filesystem::path& folder, const Catalog& catalog, Report& report)
{
    (Tables::Clear(), ...);
    // With a table missing, every id that leads into it would be reported too.
    if (!(... & int(report.Try([&] { Tables::LoadText(Engine::Files::Read(folder / Tables::FileName)); }))))
        return;

    (Tables::ForEach([&](int id, const Tables& row) {
         // The overload for the row's own type wins over the empty one for CReference. A new
         // overload must stand above CheckAll: declared below, it would not be found here, and its
         // rows would go to the empty one without a word.
         CheckRow(RowCheck(Format("{0}: row {1}", Tables::FileName, id), catalog, report), row);
     }),
     ...);
    CheckExpectations(RowCheck("the game", catalog, report));
}

} // namespace

void CheckTables(const std::filesystem::path& folder, const Catalog& catalog, Report& report)
{
    // Only the types listed here are cleared and loaded, so a table that some check looks into
    // must be among them, even if its own rows name nothing, as with SellReference.
    CheckAll<RoleReference, ModelReference, SkillReference, BulletReference, StageReference, ChallengeReference,
             DungeonReference, AudioReference, EquipReference, ChipReference, PassiveSkillReference, BoxReference,
             DropReference, QualityReference, PropertyReference, SellReference, UpgradeReference,
             MachineUpgradeReference, MiscReference, MissionReference, UnlockFunctionReference, HammerReference,
             LotteryReference, OfflineRewardReference, SimNameReference>(folder, catalog, report);
}

} // namespace Check
