/*
 * Plays one game through upgrades, missions, equipment, chips, a lost and a won challenge, then
 * quits and launches it again. Until is the motor: it alternates a turn of the scripted player
 * with a step of the game until a goal holds, while PlayUntil and WatchUntil choose the turn and
 * Do retries a single deed. The chapters share one running game and must keep their order, since
 * they build on the state that earlier ones left.
 */
#include "battle/GameManager.h"
#include "engine/backend/Screen.h"
#include "engine/core/Time.h"
#include "framework/enums/BattleEnums.h"
#include "player/MainPlayer.h"
#include "player/items/ClientChip.h"
#include "player/items/ClientPet.h"
#include "player/items/ClientWeapon.h"
#include "player/progress/ClientChallenge.h"
#include "player/progress/ClientHammer.h"
#include "player/progress/ClientMission.h"
#include "player/progress/LevelData.h"
#include "support/ScreenTest.h"
#include "support/playtest/EagerStyle.h"
#include "support/playtest/Watchdog.h"
#include "ui/screens/main/SheetMain.h"

using namespace Client;
using namespace std::chrono_literals;
using Offer = ScriptedPlayer::Offer;
using Upgrade = ScriptedPlayer::Upgrade;

namespace {

// One game from the first tap to the second run, in chapters. Nothing here changes the game but the scripted
// player.
class Playthrough : public ScreenTest {
protected:
    using Check = std::function<bool()>;

    static GameManager& Game() { return GameManager::Instance(); }
    static ClientChallenge& FirstChallenge() { return *Machine().GetChallenge(0); }
    static ClientChip* ChipIn(int hole) { return Machine().GetHoleChip(static_cast<HolePart>(hole)); }

    // Repeats `turn` until the goal is reached; throws after half an hour.
    void Until(const std::string& goal, const Check& isReached, const std::function<void()>& turn)
    {
        // The goal is tested before each turn, so a turn may rely on it not being reached yet. The
        // limit is 1800 seconds by Engine::Time, counted anew for each goal.
        for (const double end = Engine::Time::Now() + 30 * 60; !isReached(); Step()) {
            if (Engine::Time::Now() > end)
                throw std::runtime_error("Never got to: " + goal);
            turn();
        }
    }

    // The eager player takes its own turns here, so gold and levels may change on the way to the
    // goal. None of its turns may end in a request.
    void PlayUntil(const std::string& goal, const Check& isReached)
    {
        Until(goal, isReached, [this] { ASSERT_EQ(m_Eager.TakeTurn(), PlayStyle::Request::None); });
    }

    // The player only keeps the battle in view, so it buys and claims nothing while it waits.
    void WatchUntil(const std::string& goal, const Check& isReached)
    {
        Until(goal, isReached, [this] { ASSERT_TRUE(m_Player.ReturnToBattle()); });
    }

    // A prompt or a tutorial step may come between two taps; a player then tries again.
    void Do(const std::string& deed, const Check& attempt)
    {
        // Each attempt starts from the battle, and the attempt itself tells whether it worked.
        // After three failures the exception ends the whole test, not only the chapter.
        for (int tries = 0; tries < 3; ++tries) {
            ASSERT_TRUE(m_Player.ReturnToBattle()) << deed;
            if (attempt())
                return;
        }
        throw std::runtime_error("Could not " + deed);
    }

    void SetFightMode(FightMode mode)
    {
        // Asks for the mode first, since a switch while it already holds would leave it. The
        // second check makes a tap that did not take effect count as a failed attempt.
        Do("switch the fight mode",
           [&] { return Game().CheckFightMode(mode) || (m_Player.SwitchFightMode() && Game().CheckFightMode(mode)); });
    }

    void UpgradeByTapAndByHold()
    {
        Do("tap the upgrade", [&] { return m_Player.BuyUpgrade(Upgrade::Attack); });
        EXPECT_EQ(Machine().LevelAttack().Level(), 2);

        // Watching lets the gold pile up for the hold, which must buy three levels, from 1 to 4.
        WatchUntil("savings", [] { return Machine().Money() >= 100; });
        Do("hold the upgrade", [&] { return m_Player.BuyUpgrade(Upgrade::Armour, 0.5); });
        EXPECT_EQ(Machine().LevelArmor().Level(), 4);
        EXPECT_TRUE(Machine().GetGuide().IsFinish(GuideType::UseGiftBox));
    }

    void ClaimAMission()
    {
        PlayUntil("attack level 4", [] { return Machine().LevelAttack().Level() >= 4; });
        const auto shown = [] { return SheetMain::GetSheet()->ShownMission(); };
        WatchUntil("a finished mission", [&] { return shown() && shown()->IsCompleted(); });
        // Kept before the claim, after which another mission may be shown.
        const int mission = shown()->MissionId();
        Do("claim the mission", [&] { return m_Player.ClaimMission(Offer::Free); });
        EXPECT_EQ(Machine().FindMission(mission), nullptr);
    }

    void PickATarget()
    {
        const auto bystander = []() -> Role* {
            return Game().FindRole(RoleCamp::MonsterCamp, [](Role& monster) {
                return &monster != Machine().AttackTarget() && monster.Distance(Machine()) < 12;
            });
        };
        std::shared_ptr<Role> chosen;
        Until(
            "a tap on a bystander", [&] { return chosen != nullptr; },
            [&] {
                // Set again on every turn, as manual mode can lapse by itself while no bystander
                // is near.
                SetFightMode(FightMode::Manual);
                if (Role* monster = bystander()) {
                    // The tap can run the game on, and the monster may die meanwhile; the shared
                    // pointer keeps the object alive for the comparison after the loop.
                    const auto kept = monster->shared_from_this();
                    if (m_Player.TapBattle(ScriptedPlayer::ScreenPointOf(*monster)))
                        chosen = kept;
                }
            });
        EXPECT_EQ(Machine().AttackTarget(), chosen.get());
        SetFightMode(FightMode::Auto);
    }

    void SwingTheHammer()
    {
        PlayUntil("five hammer blows", [] { return Machine().CurrentHammer()->HitCount() >= 5; });
        EXPECT_TRUE(IsShown("mainsheet/hammer_crit"));
        EXPECT_GT(Machine().CurrentHammer()->Money(), 0);
    }

    void WearAndSell()
    {
        WatchUntil("a second N weapon", [] { return Machine().BagGetEquipCount(WeaponKind::N_WEAPON) > 1; });
        Do("choose N ammunition", [&] { return m_Player.SelectAmmunition(WeaponKind::N_WEAPON); });
        ClientEquip* spare = Machine().GetWeapon();
        ClientEquip* find = Machine().BagFindEquip(
            [](ClientEquip* equip) { return equip->GetWeaponKind() == WeaponKind::N_WEAPON && !equip->IsWear(); });
        Do("wear the other weapon", [&] { return m_Player.Wear(*find); });
        EXPECT_EQ(Machine().GetWeapon(), find);

        Do("wear the first again", [&] { return m_Player.Wear(*spare); });
        const int money = Machine().Money();
        Do("sell the other", [&] { return m_Player.Sell(*find); });
        EXPECT_GT(Machine().Money(), money);
    }

    void DragChips()
    {
        PlayUntil("two chip holes", [] { return Machine().GetChipMaxHole() >= 2 && ChipIn(0); });
        // Holds the chip through its round from hole 0 to hole 1, to the bag and back, so that
        // each check compares the same object.
        const auto chip = Share(ChipIn(0));
        Do("drag the chip across", [&] { return m_Player.DragChipAcross(0, 1); });
        EXPECT_EQ(ChipIn(1), chip.get());
        Do("drag the chip out", [&] { return m_Player.DragChipOut(1); });
        EXPECT_TRUE(Machine().IsInBag(chip.get()));
        Do("drag the chip in", [&] { return m_Player.DragChipIn(*chip, 0); });
        EXPECT_FALSE(Machine().IsInBag(chip.get()));
    }

    void Spin()
    {
        PlayUntil("a free spin", [] { return Machine().LotteryFreeCount() > 0; });
        const std::size_t items = Machine().EquipBag().size();
        Do("spin for a video", [&] { return m_Player.SpinWheel(Offer::ForVideo); });
        EXPECT_GT(Machine().EquipBag().size(), items);
    }

    // Alone, and held to ammunition that runs out, the machine loses however strong it is.
    void LoseAChallenge()
    {
        PlayUntil("the last stage before the challenge", [] { return Machine().MaxStageId() >= 29; });
        WatchUntil("the challenge", [] { return Machine().GetGuide().IsFinish(GuideType::UseChallenge); });
        EXPECT_TRUE(Machine().GetGuide().IsEnd());
        Until(
            "the pets' rest", [] { return Machine().GetFightPetCount() == 0; },
            [&] {
                // Wearing a pet that is already out takes it off. The turn runs only while one is
                // left, so index 0 exists. Results are ignored, because a failed tap is repeated
                // on the next turn.
                m_Player.Wear(*Machine().GetFightPet(0));
                m_Player.Revive(Offer::ForVideo);
            });
        // Manual mode is what keeps the machine on S: in automatic mode it would fall back to N
        // once the rounds are gone. On a 1000 by 600 screen the tap falls at (100, 360).
        const auto holdToS = [&] {
            m_Player.ReturnToBattle();
            SetFightMode(FightMode::Manual);
            m_Player.SelectAmmunition(WeaponKind::S_WEAPON);
            m_Player.TapBattle(Engine::Screen::Size() * Vector2(0.1f, 0.6f));
        };
        Until(
            "the end of the S ammunition", [] { return Machine().GetBulletData(1)->CurValue() < 5; },
            [&] {
                holdToS();
                m_Player.Revive(Offer::ForVideo);
            });
        Do("enter the challenge", [&] { return m_Player.EnterChallenge(); });

        // This turn does not revive, or the death could be undone before the free revival is
        // tried.
        Until("a death", [] { return Machine().IsDead(); }, holdToS);
        Do("revive for nothing", [&] { return m_Player.Revive(Offer::Free); });
        WatchUntil("the revival", [] { return Machine().IsValid(); });
        EXPECT_EQ(Machine().GetBattleField(), BattleField::Dungeon);

        Until(
            "the defeat", [] { return Machine().GetBattleField() == BattleField::Normal; },
            [&] {
                holdToS();
                m_Player.Revive(Offer::ForVideo);
            });
        EXPECT_FALSE(FirstChallenge().IsCompleted());
        EXPECT_EQ(TakeErrors("dungeon.ReliveRemainCount="), 4);
    }

    void WinTheChallenge()
    {
        PlayUntil("the road beyond the challenge", [] { return Machine().StageId() > 34; });
        EXPECT_TRUE(FirstChallenge().IsCompleted());
        EXPECT_EQ(Machine().GetBattleField(), BattleField::Normal);
        // How often the machine revives before it wins is left open, so the messages are taken
        // without a count.
        TakeErrors("dungeon.ReliveRemainCount=");
    }

    void Rename()
    {
        Do("rename", [&] { return m_Player.Rename("Wren"); });
        EXPECT_EQ(Machine().PlayerName(), "Wren");
    }

    void QuitAndComeBack()
    {
        const auto state = [] {
            const MainPlayer& machine = Machine();
            return std::tuple(machine.StageId(), machine.Money(), machine.LevelAttack().Level(),
                              machine.EquipBag().size(), machine.OnlineTimeLength(), Machine().GetGuide().IsEnd(),
                              FirstChallenge().IsCompleted());
        };
        Do("quit", [&] { return m_Player.Quit(); });
        // The tuple holds copies, so it can still be compared once the game has been launched
        // again.
        const auto saved = state();
        // Makes the next launch take place three hours later, the absence that the offline
        // supplies pay for, so it must be set before Launch.
        m_Settings.startDate = Engine::DateTime::Now() + 3h;
        Launch();
        EXPECT_EQ(state(), saved);

        const int money = Machine().Money();
        m_Player.Wait(0.5);
        ASSERT_TRUE(m_Player.TakeOfflineSupplies(Offer::Free));
        EXPECT_GT(Machine().Money(), money + 100);
    }

    // For missing assets, which are only warnings.
    Watchdog m_Watchdog;
    // Both players get a way to step the game, so that it can go on between their taps.
    ScriptedPlayer m_Player{[this] { Step(); }};
    EagerStyle m_Eager{[this] { Step(); }};
};

TEST_F(Playthrough, UsesEverythingByPointerAlone)
{
    Launch();

    UpgradeByTapAndByHold();
    ClaimAMission();
    PickATarget();
    WearAndSell();
    SwingTheHammer();
    DragChips();
    Spin();
    LoseAChallenge();
    WinTheChallenge();
    Rename();
    QuitAndComeBack();

    EXPECT_EQ(m_Watchdog.Errors(), 0);
}

} // namespace
