/*
 * Checks that the saved record brings the same game back, and what becomes of it when a run, a
 * table or the store goes wrong. Play launches the game on the test's store, the tests change the
 * player through Me(), and a save by call, by the three-second beat or by a quit writes the values
 * under numbered keys that the next launch reads. Tables and m_Settings must be set before the
 * launch that is to use them. Where a start is meant to fail, TryLaunch stands in for Play.
 */
#include "PlayerTest.h"

#include "battle/Battle.h"
#include "battle/roles/Pet.h"
#include "engine/core/Files.h"
#include "engine/core/text/Format.h"
#include "engine/services/Preferences.h"
#include "framework/SoundManager.h"
#include "framework/tables/battle/ChallengeReference.h"
#include "framework/tables/battle/ModelReference.h"
#include "framework/tables/items/ChipReference.h"
#include "framework/tables/items/EquipReference.h"
#include "framework/tables/items/UpgradeReference.h"
#include "framework/tables/rules/MiscReference.h"
#include "framework/tables/rules/MissionReference.h"
#include "player/progress/ClientChallenge.h"
#include "player/progress/ClientMission.h"
#include "player/progress/LevelData.h"
#include "support/StoreFile.h"
#include "support/XServer.h"
#include "ui/screens/dialogs/SheetOffline.h"
#include "world/models/RoleModel.h"

#include <chrono>
#include <csignal>
#include <cstdlib>

using namespace Client;
using namespace std::chrono_literals;
namespace Preferences = Engine::Preferences;

namespace {

class RecordTest : public PlayerTest {
protected:
    // Every stored value after the offline data, which each start brings up to date.
    static std::vector<std::string> StoredRecord() { return StoredEntries(4); }

    // Worn equipment stays in the bag, so a second weapon left worn by mistake shows as 2.
    static int CountWorn(EquipType type)
    {
        return static_cast<int>(std::ranges::count_if(
            Me().EquipBag(), [&](const auto& equip) { return equip->GetEquipType() == type && equip->IsWear(); }));
    }

    // Puts something into many parts of the record at once, so that a value lost or shifted on
    // loading shows up. It leaves the player inside a challenge, with the equipment and chip bags
    // full.
    void MakeRich()
    {
        Me().SetChipMaxHole(4);
        // Part2 between them stays empty, so the record has to keep a gap. The two chips give 0.1
        // armor each, 0.2 together.
        for (const HolePart part : {HolePart::Part1, HolePart::Part3})
            Me().SetupHoleChip(part, GiveChip({{PropertyKind::ArmorPercent, 0.1f}, {PropertyKind::Stability, 3}}));
        // Ends when the bag refuses a chip.
        while (Me().BagAddChip(ClientChip::DropChip(650))) {
        }
        // What is to be worn is given before the bag is filled, for Give returns null once there
        // is no room.
        Me().WearEquip(Give(Shipped::Bulwark, 7));
        Me().WearEquip(Give(Shipped::Spark));
        Me().WearEquip(Give(Shipped::Hound));
        // Give keeps adding the same piece until the bag refuses it, then the next id has its
        // turn.
        for (const int id : {4, 8, 12, 16, Shipped::Bulwark, Shipped::Spark})
            while (Give(id, 1)) {
            }
        Me().AddArmorLevel(1);
        Me().AddAttackLevel(2);
        Me().AddMoney(4321);
        Me().SetLotteryFreeCount(2);
        Me().SetBulletCurValue(WeaponKind::H_WEAPON, 777);
        Me().AcceptMission(16);
        // The mission is left half done on purpose, with a counter of 2 to be found again.
        Me().ExecuteMission(MissionKind::KillMonster, 2);
        Me().GetUnlockFunction().Execute(UnlockMode::FinishStage, 5);
        Me().GetGuide().FinishGuide(GuideType::UsePet);
        Me().SetMaxStageId(30);
        ClientChallenge* challenge = Me().GetCurrentChallenge();
        GameManager::Instance().CreateBattle(BattleField::Dungeon, challenge->ChallengeRef()->GetLeaveStageId(),
                                             challenge);
        RunFor(1.5);
    }

    // The hours offered by a launch at that time, once the last offer has been taken.
    int HoursDueAt(Engine::DateTime date)
    {
        // Hours already offered are settled first, so the result holds those of the coming launch
        // alone. The save then stores the moment from which the time away is counted.
        Me().GetOfflineData().Settle();
        Me().SaveData();
        // The launch takes its clock from here, so the date has to be set before it.
        m_Settings.startDate = date;
        Launch();
        const int hours = Me().GetOfflineData().CurrentHours();
        // The offer is on the screen exactly when there are hours to take.
        EXPECT_EQ(SheetOffline::GetSheet() != nullptr, hours > 0);
        return hours;
    }
};

TEST_F(RecordTest, ANewGameGetsItsStartingState)
{
    Play();
    EXPECT_EQ(Me().StageId(), 1);
    EXPECT_EQ(Me().MaxStageId(), 0);
    EXPECT_EQ(Me().Money(), MiscReference::InitMoney());
    EXPECT_EQ(Me().CurHp(), Me().BasicHp());
    EXPECT_EQ(Me().MaxHp(), Me().BasicHp());
    EXPECT_EQ(Me().LevelAttack().Level(), 1);
    EXPECT_EQ(Me().GetChipMaxHole(), 0);
    EXPECT_EQ(Me().GetMaxFightPetCount(), 3);
    EXPECT_EQ(Me().GetWeapon()->Id(), Shipped::RivetGun);
    for (int index = 0; index < 4; ++index) {
        // The bullet slots 0 to 3 belong to the weapon kinds 1 to 4, in that order.
        const auto kind = static_cast<WeaponKind>(index + 1);
        EXPECT_EQ(Me().GetBulletData(index)->GetWeaponKind(), kind);
        EXPECT_EQ(Me().GetBulletData(index)->CurValue(), 200);
        EXPECT_TRUE(Me().BagFindReadyWeapon(kind));
    }
    EXPECT_GT(Me().GetFaceDirection().x, 0);
    // The index counts from 0 and the ids from 1.
    EXPECT_EQ(Me().GetChallenge(6)->Id(), 7);
    EXPECT_FALSE(Me().GetUnlockFunction().CheckUnlock(UnlockFuncKind::PetButton));
    EXPECT_FALSE(SheetOffline::GetSheet());
}

TEST_F(RecordTest, ItIsSavedEveryThreeSecondsUnderFixedKeys)
{
    // A fixed clock makes the stored time predictable: the save after three seconds reads
    // 04:05:09.
    m_Settings.startDate = Engine::DateTime{.year = 2031, .month = 2, .day = 3, .hour = 4, .minute = 5, .second = 6};
    Play();
    Me().SetLotteryFreeCount(2);
    Me().SetStageId(9);
    Me().SetMaxStageId(8);
    Me().SetMoney(1234);
    Me().SetChallengeId(5);
    // Setting values writes nothing by itself. The record appears with the first beat.
    EXPECT_FALSE(Preferences::HasKey(RecordKey(1)));
    ASSERT_TRUE(RunUntil([] { return Preferences::HasKey(RecordKey(1)); }, 3));

    EXPECT_EQ(Preferences::GetString(RecordKey(1)), "2031-02-03 04:05:09");
    EXPECT_EQ(Preferences::GetString(RecordKey(6)), "morvane");
    // Hours granted, seconds played, free spins, stage, highest stage, gold, field, challenge, chips, challenges.
    const std::pair<int, int> numbers[] = {{2, 0},    {4, 3},  {5, 2},  {7, 9},  {8, 8},
                                           {9, 1234}, {10, 0}, {11, 5}, {12, 0}, {13, 7}};
    // The default of -1 makes a missing entry fail even where 0 is expected.
    for (const auto& [key, value] : numbers)
        EXPECT_EQ(Preferences::GetInt(RecordKey(key), -1), value) << key;
}

TEST_F(RecordTest, ASaveThatThrowsLeavesTheLastRecordWholeAndSavingGoesOn)
{
    // Its SaveData throws while the save is under way, after some of the values before the chips
    // have been handed over.
    struct UnsavableChip : ClientChip {
        using ClientChip::ClientChip;
        void SaveData(SerializeWriter&) const override { throw std::runtime_error("unsavable"); }
    };

    Play();
    Me().SaveData();
    const auto saved = StoredRecord();
    const auto chip = std::make_shared<UnsavableChip>(ChipReference::GetReference(Shipped::BlueChip));
    Me().BagAddChip(chip);
    // The free spins have key 5 and the chips begin at key 12. A save that wrote straight into the
    // store would leave this 2 behind before it reached the chip.
    Me().SetLotteryFreeCount(2);
    // Settings that are not part of the record wait for the next flush.
    auto& sound = Framework::SoundManager::Instance();
    sound.SetSoundSwitch(false);
    sound.SetMusicSwitch(false);
    RunFor(3);
    // Three seconds hold one beat, hence one error.
    EXPECT_EQ(TakeErrors("unsavable"), 1);
    EXPECT_EQ(StoredRecord(), saved);

    Me().BagRemoveChip(chip->UniqueId());
    RunFor(3);
    // With the chip gone the next beat saves as usual, and the 2 that was held back arrives.
    EXPECT_EQ(Preferences::GetInt(RecordKey(5)), 2);
    Play();
    // The sound settings changed before the failed save have reached the store as well.
    EXPECT_FALSE(Framework::SoundManager::Instance().SoundSwitch());
    EXPECT_FALSE(Framework::SoundManager::Instance().MusicSwitch());
}

TEST_F(RecordTest, QuittingSavesTheRecordOnceTheScreensHaveSettled)
{
    // Like a screen that pays what it owes as the game quits.
    struct PaysAtQuit : Engine::Behaviour {
        void OnApplicationQuit() override { Me().AddMoney(5); }
    };

    Play();
    // After the first beat and two more seconds the next beat is still about a second off, so what
    // the store holds afterwards can come from the quit alone.
    ASSERT_TRUE(RunUntil([] { return Preferences::HasKey(RecordKey(1)); }, 3));
    RunFor(2);
    Me().SetMoney(1000);
    Engine::SceneObject::Create("payer")->AddComponent<PaysAtQuit>();
    // Taken just before the quit. The beat's own save would carry a time two seconds earlier.
    const std::string quitTime = Engine::DateTime::Now().ToString();
    Engine::Application::Quit();

    Launch();
    EXPECT_EQ(Preferences::GetString(RecordKey(1)), quitTime);
    // 1000 and the 5 paid in OnApplicationQuit. A save made ahead of that call would hold 1000.
    EXPECT_EQ(Me().Money(), 1005);
}

TEST_F(RecordTest, EverySaveCountsThePlayUpToItToTheWholeSecond)
{
    const auto secondsPlayed = [] { return Preferences::GetInt(RecordKey(4)); };
    // A save between the beats, as a prize brings.
    Play();
    ASSERT_TRUE(RunUntil([&] { return secondsPlayed() == 3; }, 3));
    RunFor(1.6);
    Me().SaveData();
    // 3 + 1.6 = 4.6 seconds played, stored as 4.
    EXPECT_EQ(secondsPlayed(), 4);
    RunFor(1.5);
    // 4.6 + 1.5 = 6.1 seconds, just past the beat at 6. Had the save in between started the three
    // seconds anew, the store would still say 4.
    EXPECT_EQ(secondsPlayed(), 6) << "the beat counts on from there";

    // Runs that end between the beats.
    for (const double played : {10.5, 11.4, 12.9}) {
        Engine::Application::Quit();
        Step();
        Launch();
        // Read after the launch, so the seconds of earlier runs drop out of the difference.
        const int before = secondsPlayed();
        RunFor(played);
        Engine::Application::Quit();
        Step();
        Launch();
        const int counted = secondsPlayed() - before;
        // 10.5 seconds may count as 10 or 11, for the fraction left by the runs before can tip it
        // over. Losing a whole second, or counting one twice, falls outside these bounds.
        EXPECT_GE(counted, static_cast<int>(played)) << played;
        EXPECT_LE(counted, static_cast<int>(played) + 1) << played;
    }
}

// On a desktop they come as the window's close button does; a hang-up when the terminal that started the game closes.
TEST_F(RecordTest, ATerminateInterruptOrHangUpSignalSavesTheRecord)
{
    // A window that shows nothing, and a sound card that plays nothing.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // A shell starts a job in the background with interrupts ignored, and the game then leaves them so.
        std::signal(signal, SIG_DFL);
        m_Settings.display = Engine::Display::Window;
        Play();
        // The gold is the signal's own number, so a value saved in an earlier pass cannot satisfy
        // this one.
        Me().SetMoney(signal);
        std::raise(signal);
        // The quit that the signal asks for is seen after a step of the game.
        Step();
        EXPECT_TRUE(Engine::Application::IsQuitting()) << signal;

        // The reading run needs no window.
        m_Settings.display = Engine::Display::None;
        Launch();
        EXPECT_EQ(Me().Money(), signal);
    }

    // Started with nohup, it plays on.
    std::signal(SIGHUP, SIG_IGN);
    // The game is launched while hang-ups are ignored, and must leave that setting as it finds it.
    m_Settings.display = Engine::Display::Window;
    Play();
    std::raise(SIGHUP);
    Step();
    EXPECT_FALSE(Engine::Application::IsQuitting());
    // Signal handling and the environment belong to the whole process, so both are put back for
    // the tests that follow.
    std::signal(SIGHUP, SIG_DFL);
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
}

// The X server stops, or the session that it served ends: the window cannot be closed any more, but the game is saved.
TEST_F(RecordTest, LosingTheDisplaySavesTheRecord)
{
    XServer server;
    if (server.Display().empty())
        GTEST_SKIP() << "Xvfb is not there";
    const char* display = std::getenv("DISPLAY");
    // The value is copied, since the setenv below may invalidate the pointer from getenv.
    const std::string oldDisplay = display ? display : "";
    setenv("DISPLAY", server.Display().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The store is the run's alone.
    Stop();
    m_Settings.display = Engine::Display::Window;
    // The block runs in a child process, because losing the display ends the process with code 1.
    // If that does not happen within 20 seconds, the child exits with 0 and the check fails. The
    // store is on disk, so the parent can read what the child saved.
    EXPECT_EXIT(
        {
            Play();
            Me().SetMoney(4321);
            server.Terminate();
            using Clock = std::chrono::steady_clock;
            for (const auto end = Clock::now() + std::chrono::seconds(20); Clock::now() < end;)
                Step();
            std::exit(0);
        },
        testing::ExitedWithCode(1), "Ironstride: The display has gone away");
    server.Stop();
    // An absent DISPLAY was noted as an empty text, and is removed again, not set to nothing.
    oldDisplay.empty() ? unsetenv("DISPLAY") : setenv("DISPLAY", oldDisplay.c_str(), 1);
    unsetenv("SDL_AUDIODRIVER");

    m_Settings.display = Engine::Display::None;
    Launch();
    // The child set this amount and did not call SaveData, so it was saved while the display was
    // being lost.
    EXPECT_EQ(Me().Money(), 4321);
}

TEST_F(RecordTest, ARichGameComesBackTheSame)
{
    Play();
    MakeRich();
    Me().SetHp(321, 0);
    const int maxHp = Me().MaxHp();
    // The pet's maximum is noted too, as it depends on what the player wears and has to be worked
    // out again on loading.
    const int petMaxHp = Me().GetFightPet(1)->GetMaxHp();
    Me().SaveData();
    const auto saved = StoredRecord();

    // Loading and saving without a change must give the same entries. Three rounds also catch a
    // bonus that is added anew at each start.
    for (int restart = 0; restart < 3; ++restart) {
        Play();
        Me().SaveData();
        ASSERT_EQ(StoredRecord(), saved);
    }
    EXPECT_EQ(Me().CurHp(), 321);
    EXPECT_EQ(Me().MaxHp(), maxHp);
    EXPECT_EQ(Me().EquipBag().size(), 60u);
    EXPECT_EQ(Me().BagGetChipCount(), 20);
    // Doubling 0.1f is exact in floating point, so the sum can be compared without a tolerance.
    EXPECT_EQ(Me().GetPropertyTotalValue(PropertyKind::ArmorPercent), 0.2f);
    EXPECT_EQ(Me().GetFightPet(1)->GetPet()->MaxHp(), petMaxHp);
    EXPECT_EQ(Me().GetRoleModel()->ModelRef()->Id, Me().GetCurrentBody()->AppearanceId());
    EXPECT_EQ(Me().FindMission(16)->CurValue(), 2);
    EXPECT_EQ(Me().FindBulletData(WeaponKind::H_WEAPON)->CurValue(), 777);
    // Level 1 at the start and two more from MakeRich.
    EXPECT_EQ(Me().LevelAttack().Level(), 3);
    EXPECT_TRUE(Me().GetUnlockFunction().CheckUnlock(UnlockFuncKind::SBullet));
    EXPECT_TRUE(Me().GetGuide().IsFinish(GuideType::UsePet));
    // The game resumes inside the challenge, and the battle points at the player's own challenge
    // object, not at a copy.
    EXPECT_EQ(GameManager::Instance().CurrentBattle()->GetDungeon(), Me().FindChallenge(1));
}

TEST_F(RecordTest, RestartsNeitherStackAWeaponsArmorNorLeaveTwoWeaponsWorn)
{
    Play();
    ClientEquip* armored = Give(Shipped::TwinRepeater);
    // 1 stands for a full hundred percent, which doubles the basic health. Stacked once more by a
    // restart it would give three times the basic health.
    armored->AddProperty(PropertyKind::ArmorPercent, 1);
    Me().WearEquip(armored);
    const int maxHp = Me().MaxHp();
    ASSERT_EQ(maxHp, 2 * Me().BasicHp());

    // The save is made with the armored weapon's kind in hand, with another kind, and with the
    // first again. The start must bring back the same weapon each time.
    for (const WeaponKind kindAtSave : {WeaponKind::N_WEAPON, WeaponKind::S_WEAPON, WeaponKind::N_WEAPON}) {
        Me().SelectWeaponKind(kindAtSave);
        SaveAndPlayAgain();
        EXPECT_EQ(Me().MaxHp(), maxHp);
        EXPECT_EQ(CountWorn(EquipType::Weapon), 1);
        EXPECT_EQ(Me().GetWeapon()->Id(), Shipped::TwinRepeater);
        // The model counts its weapon slots from 0 and the appearance ids count from 1.
        EXPECT_EQ(Me().GetRoleModel()->GetDisplayEquipSlotIndex(), Me().GetWeapon()->AppearanceId() - 1);
    }
}

TEST_F(RecordTest, WhoeverIsSavedDeadComesBackWithTheSameMaximum)
{
    Play();
    Me().WearEquip(Give(Shipped::Bulwark));
    Me().WearEquip(Give(Shipped::Spark));
    Me().AddArmorLevel(1);
    RunFor(1);
    const int maxHp = Me().MaxHp();
    const int petMaxHp = Me().GetFightPet(0)->GetMaxHp();
    // Damage as large as the pet's maximum leaves it dead at the save, like its owner below.
    Me().GetFightPet(0)->GetPet()->SettleDamage(petMaxHp, nullptr);
    Kill();

    SaveAndPlayAgain();
    // Both come back at full health, with the bonuses of body, pet and armor level still in the
    // maximum.
    EXPECT_EQ(Me().CurHp(), maxHp);
    EXPECT_EQ(Me().GetFightPet(0)->GetPet()->CurHp(), petMaxHp);
}

TEST_F(RecordTest, EntriesWhoseRowsAreGoneAreDroppedAndTheRestStaysAligned)
{
    // The first run has rows that the second lacks.
    const auto copyRow = []<class Row>(const Row* row, int id) {
        // A copy of an existing row under a new id is valid in its other columns, so the id is
        // what the next run fails to find.
        Row copy = *row;
        copy.Id = id;
        Row::AddReference(std::move(copy));
    };
    // The row that will vanish stands before the one that stays. If its values were not read past
    // on loading, the kept row would be given the wrong ones.
    ReplaceTable("task.txt", "9999 0 5 0 0 0 0 0 0 0 0 Gone 1 \n 2 0 5 0 0 0 0 0 0 0 0 Kept 1");
    ReplaceTable("openfunction.txt", "9999 1 1 0 1 \n 2 1 5 0 0");
    Play();
    // The launch loads the tables, so rows are added after Play, and the next launch is without
    // them.
    copyRow(EquipReference::GetReference(Shipped::TwinRepeater), 9999);
    copyRow(ChipReference::GetReference(Shipped::BlueChip), 9999);
    copyRow(UpgradeReference::GetReference(2), 9999);
    // In the bags and the chip holes too, an entry without a row is followed by one that must
    // survive.
    Me().WearEquip(Give(9999));
    Give(Shipped::Spark);
    Me().BagAddChip(ClientChip::CreateChip(9999));
    Me().SetupHoleChip(HolePart::Part1, Me().ChipBag()[0].get());
    Me().SetupHoleChip(HolePart::Part2, GiveChip());
    Me().BagAddChip(ClientChip::CreateChip(9999));
    GiveChip();
    Me().SetAttackLevel(9999);
    Me().GetUnlockFunction().Execute(UnlockMode::FinishStage, 1);
    // A plain number saved next to the lists, as a further sign that reading stayed in step.
    Me().SetHp(123, 0);

    ReplaceTable("task.txt", "2 0 5 0 0 0 0 0 0 0 0 Kept 1");
    ReplaceTable("openfunction.txt", "2 1 5 0 0");
    ReplaceTable("reward.txt", "2 Hive 101 boss_hornet Queen 0 1 31|100 96 2 104 MapHive boss_hornet 0 0 Woods");
    SaveAndPlayAgain();

    // Each table with a lost row leaves its name in the log.
    for (const char* table : {"equip_temp", "plugin", "task", "openfunction", "reward", "level_up"})
        EXPECT_TRUE(WasLogged(table)) << table;
    // The four starting weapons and Spark. The worn weapon has gone, so the first one is in hand
    // again.
    EXPECT_EQ(Me().EquipBag().size(), 5u);
    EXPECT_EQ(Me().GetWeapon()->Id(), Shipped::RivetGun);
    EXPECT_EQ(Me().BagGetChipCount(), 1);
    EXPECT_FALSE(Me().GetHoleChip(HolePart::Part1));
    EXPECT_TRUE(Me().GetHoleChip(HolePart::Part2));
    EXPECT_EQ(Me().MissionList().size(), 1u);
    // Challenge 2 is now the first in the table, and its index follows the new place.
    EXPECT_EQ(Me().GetChallenge(0)->Id(), 2);
    EXPECT_EQ(Me().GetChallenge(0)->Index(), 0);
    EXPECT_FALSE(Me().GetUnlockFunction().CheckUnlock(UnlockFuncKind::PetButton));
    // A level beyond the table comes down to the highest one that the table has.
    EXPECT_EQ(Me().LevelAttack().Level(), UpgradeReference::MaxId());
    EXPECT_EQ(Me().CurHp(), 123);
}

TEST_F(RecordTest, RowsThatALaterPackageAddsJoinTheRecordWhereTheTableHasThem)
{
    const auto challenges = [](std::initializer_list<int> ids) {
        std::string rows;
        for (const int id : ids)
            rows += Engine::Format(
                "{0} Den{0} 101 boss_hornet Queen 0 1 31|100 96 2 104 MapHive boss_hornet 0 0 Woods\n", id);
        return rows;
    };
    ReplaceTable("reward.txt", challenges({1, 3}));
    ReplaceTable("openfunction.txt", "1 1 1 0 1");
    Play();
    // The completed flag goes to challenge 1 and the relive to challenge 3, which stands at index
    // 1 for now.
    Me().GetChallenge(0)->SetComplete(true);
    Me().GetChallenge(1)->SetReliveRemainCount(1);
    Me().GetUnlockFunction().Execute(UnlockMode::FinishStage, 1);
    ASSERT_TRUE(Me().GetUnlockFunction().CheckUnlock(UnlockFuncKind::PetButton)) << "the last row opens everything";
    const int holes = Me().GetChipMaxHole();

    // A challenge in the middle of the table, and a pet button and a chip hole after two more stages.
    ReplaceTable("reward.txt", challenges({1, 2, 3}));
    ReplaceTable("openfunction.txt", "1 1 1 0 1 \n 2 1 2 0 0 \n 3 1 2 0 6");
    SaveAndPlayAgain();

    struct Expected {
        int id;
        bool isCompleted;
        int relives;
    };
    // Challenge 3 moves from index 1 to 2 and takes its relive along. Matched by position, the
    // relive would have ended up with challenge 2.
    const Expected expected[] = {{1, true, 0}, {2, false, 0}, {3, false, 1}};
    for (int index = 0; const auto& [id, isCompleted, relives] : expected) {
        const ClientChallenge* challenge = Me().GetChallenge(index);
        ASSERT_TRUE(challenge) << index;
        EXPECT_EQ(challenge->Id(), id);
        EXPECT_EQ(challenge->Index(), index++);
        EXPECT_EQ(challenge->IsCompleted(), isCompleted) << id;
        EXPECT_EQ(challenge->ReliveRemainCount(), relives) << id;
    }
    EXPECT_FALSE(Me().GetChallenge(3));
    // The new challenge 2 is the first one not completed, so it becomes the current one.
    EXPECT_EQ(Me().GetCurrentChallenge()->Id(), 2);

    UnlockFunction& unlocks = Me().GetUnlockFunction();
    EXPECT_TRUE(unlocks.CheckUnlock(UnlockFuncKind::SBullet));
    EXPECT_FALSE(unlocks.CheckUnlock(UnlockFuncKind::PetButton));
    EXPECT_FALSE(unlocks.CheckUnlock(UnlockFuncKind::Lottery)) << "no row opens it, and not every row is open";
    EXPECT_EQ(Me().GetChipMaxHole(), holes) << "a joined row grants its hole when it opens";
    std::vector<UnlockFuncKind> opened;
    const auto connection = unlocks.onUnlockFunction.Connect([&](auto* entry) { opened.push_back(entry->FuncKind()); });
    // The stage finished before the restart does not count for the joined rows, or this one would
    // be their second and open them.
    unlocks.Execute(UnlockMode::FinishStage, 1);
    EXPECT_TRUE(opened.empty());
    unlocks.Execute(UnlockMode::FinishStage, 1);
    // Both rows open in the same call, so their order is left open.
    EXPECT_THAT(opened, testing::UnorderedElementsAre(UnlockFuncKind::PetButton, UnlockFuncKind::AddChipHole));
    EXPECT_EQ(Me().GetChipMaxHole(), holes + 1);
    // Now each row is open, and with that the kinds that have none.
    EXPECT_TRUE(unlocks.CheckUnlock(UnlockFuncKind::Lottery));
}

TEST_F(RecordTest, ARowAddedBeforeAnOpenRowOfItsKindLocksNothingAgain)
{
    ReplaceTable("openfunction.txt", "11 1 1 0 1 \n 12 1 5 0 0");
    Play();
    Me().GetUnlockFunction().Execute(UnlockMode::FinishStage, 1);
    ASSERT_TRUE(Me().GetUnlockFunction().CheckUnlock(UnlockFuncKind::SBullet));

    // Another way to the S ammunition, after three stages, put first.
    ReplaceTable("openfunction.txt", "21 1 3 0 1 \n 11 1 1 0 1 \n 12 1 5 0 0");
    SaveAndPlayAgain();

    UnlockFunction& unlocks = Me().GetUnlockFunction();
    // One open row is enough for its kind, though the new row ahead of it is shut.
    EXPECT_TRUE(unlocks.CheckUnlock(UnlockFuncKind::SBullet));
    EXPECT_FALSE(unlocks.CheckUnlock(UnlockFuncKind::PetButton));
    std::vector<int> opened;
    const auto connection =
        unlocks.onUnlockFunction.Connect([&](auto* entry) { opened.push_back(entry->UnlockFuncRef()->Id); });
    for (int stage = 0; stage < 3; ++stage)
        unlocks.Execute(UnlockMode::FinishStage, 1);
    // Row 12 needs five stages and has had four at most, so it stays silent, and row 11 was open
    // already.
    EXPECT_THAT(opened, testing::ElementsAre(21)) << "the new row counts from nothing";
    EXPECT_TRUE(unlocks.CheckUnlock(UnlockFuncKind::SBullet));
}

TEST_F(RecordTest, AnUnreadableRecordEndsTheStartAndIsLeftAlone)
{
    Play();
    Me().SetStageId(9);
    Me().SaveData();
    // Looks for the first entry that holds a real number. GetFloat gives back its default for an
    // entry of another type, so two different defaults give two different results there, and equal
    // ones only at a real number.
    int firstReal = 1;
    while (Preferences::HasKey(RecordKey(firstReal)) &&
           Preferences::GetFloat(RecordKey(firstReal), 0) != Preferences::GetFloat(RecordKey(firstReal), 1))
        ++firstReal;
    ASSERT_TRUE(Preferences::HasKey(RecordKey(firstReal))) << "the record holds no real number";
    const std::string gold = RecordKey(9);
    const std::string real = RecordKey(firstReal);
    const std::string name = RecordKey(6);
    // The first challenge's won flag, after an empty chip bag and the challenges' count and the first one's id.
    ASSERT_EQ(Preferences::GetInt(RecordKey(12), -1), 0);
    const std::string flag = RecordKey(15);
    // The store is edited on disk, so the run that uses it has to end first.
    Stop();

    // Entries set as a player's database tool would, and what the message must say of each.
    const struct {
        std::string key;
        std::string literal;
        std::string says;
    } damages[] = {
        {RecordKey(10), "9", "there is no battle field 9"},
        {RecordKey(12), "-1", "gives a list -1 items"},
        {RecordKey(12), "1073741824", "gives a list 1073741824 items"},
        {gold, "463.0", "the entry " + gold + " holds the real number 463 where a whole number belongs"},
        {gold, "'463'", "the entry " + gold + " holds the text '463' where a whole number belongs"},
        {gold, "NULL", "the entry " + gold + " is empty where a whole number belongs"},
        {name, "NULL", "the entry " + name + " is empty where a text belongs"},
        {flag, "2", "the entry " + flag + " holds the whole number 2 where a flag of 0 or 1 belongs"},
        {flag, "-1", "the entry " + flag + " holds the whole number -1 where a flag of 0 or 1 belongs"},
        {gold, "5000000000", "the entry " + gold + " holds the whole number 5000000000, out of the range"},
        {real, "'0.5'", "the entry " + real + " holds the text '0.5' where a real number belongs"},
        {real, "-1e300", "the entry " + real + " holds the real number -1E+300, out of the range"},
        {name, "7", "the entry " + name + " holds the whole number 7 where a text belongs"},
        {"DataVersion", "2", "it is of version 2,"},
        {"DataVersion", "0", "it is of version 0,"},
        {"DataVersion", "'1'", "the entry DataVersion holds the text '1' where a whole number belongs"},
        {"DataVersion", "1.0", "the entry DataVersion holds the real number 1 where a whole number belongs"},
    };
    const auto file = m_Settings.persistentPath / "prefs.db";
    // The bytes of the sound store are kept, to be put back after each damage.
    const std::string saved = Engine::Files::Read(file);
    for (const auto& [key, literal, says] : damages) {
        SCOPED_TRACE(key + " = " + literal);
        StoreFile::Set(file, key, literal);
        // Read after the edit, since the edit itself changes the file.
        const std::string damaged = Engine::Files::Read(file);

        EXPECT_FALSE(TryLaunch());
        EXPECT_THAT(Engine::Application::Failure(),
                    testing::AllOf(testing::StartsWith("The saved game cannot be read"), testing::HasSubstr(says)));
        TakeErrors("The saved game");
        // Four seconds take in a beat, and the direct call comes on top. Neither may write over a
        // record that could not be read.
        RunFor(4);
        Me().SaveData();
        // The failed run ends as a quit.
        Stop();
        // Compared as a bool, so that a failure does not print two whole databases.
        EXPECT_TRUE(Engine::Files::Read(file) == damaged);
        Engine::Files::Write(file, saved);
    }
    Play();
    // With its bytes restored the record loads as before, so the failures came from the damaged
    // entries.
    EXPECT_EQ(Me().StageId(), 9);
}

TEST_F(RecordTest, OfflineHoursComeFromOneAllowanceForEachRow)
{
    // Up to stage 9 there are 8 hours to earn, from stage 10 on 30. Both rows name box 1 for the
    // plain reward and box 2 for the double one.
    ReplaceTable("offline_rewards.txt", "1 0|9 1 2 8 \n 2 10|99 1 2 30");
    ReplaceTable("box.txt", "1 Plain 3,0,0,1 1 | 1 \n 2 Double 3,0,0,1 1 | 2");
    Launch();
    const auto in = [](auto span) { return Engine::DateTime::Now() + span; };

    EXPECT_EQ(HoursDueAt(in(2h + 59min)), 2);
    // With the 59 minutes left from the launch before, this would have made an hour.
    EXPECT_EQ(HoursDueAt(in(30min)), 0) << "minutes are not carried over";
    EXPECT_EQ(HoursDueAt(in(-48h)), 0) << "a clock set back";
    EXPECT_EQ(HoursDueAt(in(4h + 1min)), 4) << "counted from the clock as it is now";
    // 2 and 4 of the 8 hours are used up, so five hours away bring the remaining 2.
    EXPECT_EQ(HoursDueAt(in(5h)), 2) << "the rest of the allowance";
    EXPECT_EQ(HoursDueAt(in(5h)), 0);

    // Stage 10 falls into the second row, whose 30 hours are untouched by what the first one gave.
    Me().SetMaxStageId(10);
    EXPECT_EQ(HoursDueAt(in(20h + 1min)), 20);
    Me().SetMoney(0);
    Me().ObtainOfflineReward(true);
    // Of the 20 hours due the reward covers 12, at the 2 gold of the box Double.
    EXPECT_EQ(Me().Money(), 12 * 2);

    Me().SaveData();
    // Written after the save, which would replace it otherwise. The text is a date, but not in the
    // form that the record uses.
    Preferences::SetString(RecordKey(1), "3/2/2001 4:05:06 PM");
    // Ten of the 30 hours are left, so a time that could be read would have brought five here.
    m_Settings.startDate = in(5h);
    Launch();
    EXPECT_EQ(Me().GetOfflineData().CurrentHours(), 0) << "an unreadable time counts as now";
}

TEST_F(RecordTest, OfflineHoursStayOwedUntilTheyAreTaken)
{
    ReplaceTable("offline_rewards.txt", "1 0|9 1 2 8");
    ReplaceTable("box.txt", "1 Plain 3,0,0,1 1 | 1 \n 2 Double 3,0,0,1 1 | 2");
    // No monster comes to push the offer aside with a death or a find.
    ReplaceTable("world_view.txt", "1 Hale 1 commander 0 Wait. 0 1000000");
    const auto quit = [this] {
        Engine::Application::Quit();
        Step();
    };
    const std::pair<const char*, std::function<void()>> ends[] = {{"killed", [this] { KillProcess(); }},
                                                                  {"quit", quit}};
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        // Each way of ending starts from a new game with its whole allowance of 8 hours.
        Engine::Preferences::DeleteAll();
        Launch();
        const auto in = [](auto span) { return Engine::DateTime::Now() + span; };
        const Engine::DateTime away = in(2h + 50min);
        ASSERT_EQ(HoursDueAt(away), 2);
        // Periodic saves come and go before the run ends unanswered.
        constexpr auto played = 10min;
        // Ten minutes hold some two hundred beats, and none of those saves may take the unanswered
        // offer for settled.
        RunFor(std::chrono::duration<double>(played).count());
        end();

        // The clock moves on by the ten minutes played and five more away.
        m_Settings.startDate = away + played + 5min;
        Launch();
        // The five minutes away add no hour to the 2 owed. Counted from the first launch it would
        // be 2h50 and 15 minutes, thus 3 hours.
        EXPECT_EQ(Me().GetOfflineData().CurrentHours(), 2) << "the hours owed, with the time away since";
        ASSERT_TRUE(SheetOffline::GetSheet());
        Me().SetMoney(0);
        // The plain reward pays 2 hours at 1 gold and settles them, so the double one that follows
        // finds nothing to pay.
        Me().ObtainOfflineReward(false);
        Me().ObtainOfflineReward(true);
        EXPECT_EQ(Me().Money(), 2) << "paid once";
        // 8 - 2 = 6, although nine hours have passed: the hours owed over the restart were charged
        // to the allowance once.
        EXPECT_EQ(HoursDueAt(in(9h)), 6) << "the rest of the allowance";
    }
}

} // namespace
