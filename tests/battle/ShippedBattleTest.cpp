/*
 * Pits the shipped creatures, weapons, pets and skills against one another and plays long sessions
 * with them. The short tests start an arena in which the machine acts by itself, then call SendIn
 * for a single monster and run the game until a wound or a death shows up, or a time limit passes.
 * Game and Machine hand out singletons, so a change to the machine carries over from one fight to
 * the next unless the code sets it again. LongBattle leaves the stage to its own monsters instead
 * and compares the histories of separate runs.
 */
#include "battle/Battle.h"
#include "battle/GameManager.h"
#include "battle/Map.h"
#include "battle/ai/AIAssaultComponent.h"
#include "battle/ai/AIMonsterComponent.h"
#include "battle/roles/Monster.h"
#include "battle/roles/Pet.h"
#include "engine/core/Time.h"
#include "engine/core/text/Format.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "framework/tables/battle/ChallengeReference.h"
#include "framework/tables/battle/RoleReference.h"
#include "framework/tables/battle/StageReference.h"
#include "framework/tables/items/EquipReference.h"
#include "player/MainPlayer.h"
#include "player/items/ClientPet.h"
#include "player/items/ClientWeapon.h"
#include "player/progress/ClientChallenge.h"
#include "support/GameTest.h"
#include "ui/screens/challenge/SheetDungeonHint.h"

#include <set>

using namespace Client;

namespace {

// Serves as hit points, ammunition and a delay. Twice this value, 2'000'000'000, still fits in a
// 32-bit int, so there is headroom for additions on top of it.
constexpr int Plenty = 1'000'000'000;

// Fights between the creatures, weapons and bullets that the game ships with.
class ShippedBattle : public GameTest {
protected:
    static GameManager& Game() { return GameManager::Instance(); }
    static MainPlayer& Machine() { return *MainPlayer::Instance(); }

    // Stages may share monsters. The set drops the duplicates and yields the ids in ascending
    // order, so the fights run in the same order each time.
    static std::set<int> MonsterIds()
    {
        std::set<int> ids;
        for (const StageReference* stage : StageReference::Values())
            ids.insert(stage->MonList.begin(), stage->MonList.end());
        return ids;
    }

    // What a player can own, which is whatever has an icon.
    static std::vector<const EquipReference*> Equipment(EquipType type)
    {
        return EquipReference::FindAll(
            [type](const EquipReference& row) { return row.EquipType == type && row.GetIconSprite(); });
    }

    // Creates the item only if the bag has none, so repeated calls for one row do not pile up
    // copies. The second lookup returns what the bag itself holds.
    static ClientEquip* Obtain(const EquipReference& row)
    {
        if (!Machine().BagFindEquip(row.Id))
            Machine().BagCreateEquip(row.Id, 1);
        return Machine().BagFindEquip(row.Id);
    }

    // The weapon kind is selected before the weapon is worn. Ammunition is stored by kind, hence
    // the refill for the kind of this row on each call.
    static void Wield(const EquipReference& row)
    {
        Machine().SelectWeaponKind(row.GetWeaponKind());
        Machine().WearEquip(Obtain(row));
        Machine().SetBulletCurValue(row.GetWeaponKind(), Plenty);
    }

    void LaunchArena()
    {
        Launch();
        // The machine is told to act only once it reports itself valid, which takes some frames
        // after the launch.
        RunUntil([] { return Machine().IsValid(); });
        Machine().ImmediateAI();
    }

    // The only monster on the field, against a machine that cannot die.
    static std::shared_ptr<Monster> SendIn(int roleId)
    {
        // Earlier monsters are cleared and the stage's own supply is put off, so any damage seen
        // later belongs to the monster made here. The machine's hit points return to exactly
        // Plenty, and the test of monster attacks relies on that number to notice the first hit.
        Game().ClearCampRole(RoleCamp::MonsterCamp, true);
        Game().CurrentBattle()->DelayRefreshMonster(Plenty);
        Machine().SetHp(Plenty, Plenty);

        const RoleReference& row = *RoleReference::GetReference(roleId);
        auto monster = Monster::Create(*Game().CurrentStage(), row);
        monster->AddComponent<AIMonsterComponent>();
        if (monster->IsBoss())
            monster->AddComponent<AIAssaultComponent>();
        monster->CreateModel(row.ModelId, Game().CurrentMap()->GetMonsterRefreshPoint(), "monster");
        return monster;
    }
};

TEST_F(ShippedBattle, EveryWeaponKillsEveryMonster)
{
    LaunchArena();
    const auto weapons = Equipment(EquipType::Weapon);
    // With an empty list the loops below would pass without a single fight, so the count is
    // checked first.
    ASSERT_GE(weapons.size(), 16u);
    // Before the loot fills the bag.
    for (const EquipReference* weapon : weapons)
        Obtain(*weapon);

    for (const EquipReference* weapon : weapons) {
        Wield(*weapon);
        for (const int id : MonsterIds()) {
            const auto monster = SendIn(id);
            // The monster is captured by reference in the condition, which is fine because
            // RunUntil finishes before the loop variable goes away. A failure prints the hit
            // points left, which tells a slow weapon from one that does nothing.
            EXPECT_TRUE(RunUntil([&] { return monster->IsDead(); }, 300))
                << weapon->Name << " left " << monster->RoleRef()->Name << " " << monster->CurHp();
            // Had the machine changed its weapon during the fight, the kill would be credited to
            // the wrong one. The assertion ends the test, since the later fights would be
            // misleading too.
            ASSERT_EQ(Machine().GetWeapon()->Id(), weapon->Id);
        }
    }
}

TEST_F(ShippedBattle, EveryPetWoundsEveryMonster)
{
    LaunchArena();
    // With no weapon in the machine's hands, the wounds counted below come from the pet.
    Machine().SetWeapoin(nullptr);
    std::set<std::string> kinds;
    for (const EquipReference* row : Equipment(EquipType::Pet)) {
        // Pets with the same icon count as one kind, and only the first of them fights. The
        // insertion reports false for an icon that is already in the set.
        if (!kinds.insert(row->Icon).second)
            continue;
        Machine().WearEquip(Obtain(*row));
        // Set once for the whole row of monsters, unlike the machine's hit points, which SendIn
        // restores for each fight.
        Machine().GetFightPet(0)->GetPet()->SetHp(Plenty, Plenty);
        for (const int id : MonsterIds()) {
            const auto monster = SendIn(id);
            EXPECT_TRUE(RunUntil([&] { return monster->CurHp() < monster->MaxHp(); }, 30))
                << row->Name << " against " << monster->RoleRef()->Name;
        }
        // The pet has to leave place 0, because the next round looks for its own pet there.
        ASSERT_TRUE(Machine().RestPetByIndex(0));
    }
    EXPECT_GE(kinds.size(), 4u);
}

TEST_F(ShippedBattle, EveryAttackOfEveryMonsterWoundsTheMachine)
{
    LaunchArena();
    Machine().SetWeapoin(nullptr);
    for (const int id : MonsterIds()) {
        const RoleReference& row = *RoleReference::GetReference(id);
        for (const int skillId : EquipReference::GetReference(row.DefaultWeaponId)->DefaultSkills) {
            const auto monster = SendIn(id);
            // The weapon keeps a single skill, so a wound can be put down to that skill and a
            // harmless one cannot hide behind the others. Each skill gets a new monster, as the
            // previous one has lost its set.
            monster->GetWeapon()->RemoveAllSkills();
            monster->GetWeapon()->AddSkill(skillId);
            EXPECT_TRUE(RunUntil([] { return Machine().CurHp() < Plenty; }, 90)) << row.Name << ", skill " << skillId;
        }
    }
}

TEST_F(ShippedBattle, TheSceneryOfAnEarlierChallengeLeavesMemory)
{
    LaunchArena();
    // Enters a challenge, takes note of its ground texture and goes back to the normal field. The
    // result is a weak pointer, so the test itself does not keep the texture alive.
    const auto visit = [this](int index) {
        ClientChallenge* challenge = Machine().GetChallenge(index);
        Game().CreateBattle(BattleField::Dungeon, challenge->ChallengeRef()->GetEnterStageId(), challenge);
        const auto* ground = Game().CurrentMap()->GetTransform()->Find("ground/bg0/picture");
        const std::weak_ptr page = ground->GetComponent<Engine::SpriteRenderer>()->GetSprite()->GetTexture();
        RunFor(1);
        Game().CreateBattle(BattleField::Normal, 1, nullptr);
        RunFor(1);
        return page;
    };
    const auto first = visit(0);
    // The first texture is checked only after a second challenge has been visited, so it may stay
    // in memory until then.
    visit(1);
    EXPECT_TRUE(first.expired());
}

class LongBattle : public ShippedBattle {
protected:
    // A new game, with pets, in which the machine changes its weapon and grows stronger every minute and takes each
    // challenge that it meets. Gives where things stood after each minute.
    std::vector<std::string> Play(int minutes)
    {
        // Each call gets an empty folder, so a second run cannot pick up the progress saved by the
        // first. The folder lives until the function returns, which is after Stop().
        const TemporaryFolder newPlayer;
        m_Settings.persistentPath = newPlayer.Path();
        Launch();
        const auto weapons = Equipment(EquipType::Weapon);
        const auto pets = Equipment(EquipType::Pet);
        for (const EquipReference* weapon : weapons)
            Obtain(*weapon);
        Machine().WearEquip(Obtain(*pets.front()));
        Machine().WearEquip(Obtain(*pets[pets.size() / 2]));

        std::vector<std::string> history;
        for (int minute = 0; minute < minutes; ++minute) {
            // The remainder starts the list over: with 16 weapons, minute 16 takes weapon 0 again.
            Wield(*weapons[minute % weapons.size()]);
            Machine().AddAttackLevel(3);
            Machine().AddArmorLevel(3);
            TakeOrLeaveChallenge();
            RunFor(60);
            // Nothing of the fight piles up.
            EXPECT_LT(Engine::Scene::ObjectCount(), 1500);
            // The limits stay the same from the first minute to the last, so even a slow leak has
            // the whole session in which to cross them.
            EXPECT_LT(Engine::RoutineRunner::Count(), 150);
            history.push_back(Engine::Format("stage {0}, gold {1}, hit points {2}, x {3}", Machine().StageId(),
                                             Machine().Money(), Machine().CurHp(), Machine().Pos().x));
        }
        // Read while the run still exists, because Stop() follows.
        m_BestStage = Machine().MaxStageId();
        TakeErrors("dungeon.ReliveRemainCount=");
        Stop();
        return history;
    }

    int m_BestStage = 0;

private:
    // Called once a minute. If a hint sheet is open, it is closed and no challenge starts until
    // the next call. A dungeon is entered only from the normal field, so one that is under way is
    // not replaced.
    static void TakeOrLeaveChallenge()
    {
        ClientChallenge* challenge = Machine().GetCurrentChallenge();
        if (SheetDungeonHint::GetSheet())
            SheetDungeonHint::CloseSheet();
        else if (challenge && challenge->CanChallenge() && Machine().GetBattleField() == BattleField::Normal)
            Game().CreateBattle(BattleField::Dungeon, challenge->ChallengeRef()->GetEnterStageId(), challenge);
    }
};

TEST_F(LongBattle, AnHourRunsCleanAndTheSeedDecidesIt)
{
    const auto hour = Play(60);
    EXPECT_GT(m_BestStage, 40);

    constexpr int Repeated = 15;
    // The shorter run must give the same text as the first 15 entries of the hour, down to the
    // machine's position. Anything that depends on real time or on leftovers of the previous run
    // would break this. Another seed must already differ after one minute.
    EXPECT_EQ(Play(Repeated), std::vector(hour.begin(), hour.begin() + Repeated));
    m_Settings.seed = 2;
    EXPECT_NE(Play(1).front(), hour.front());
}

} // namespace
