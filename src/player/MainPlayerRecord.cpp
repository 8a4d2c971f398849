/*
 * Loads the player's record, writes it back, and fills in what a new player lacks. `Start` reads
 * everything first and only then allows saves, which come from a repeating task, from the quit
 * event and from callers elsewhere. `SaveData()` counts the play time and hands over to
 * `WriteRecord`, which turns any standard exception into a failed save. The values carry no names,
 * so `ReadData` and `SaveData(writer)` must go through them in the same order. Expected gold,
 * items and ammunition are written as if they had arrived.
 */
#include "player/MainPlayer.h"

#include "battle/GameManager.h"
#include "engine/Runtime.h"
#include "engine/core/Logger.h"
#include "engine/core/Time.h"
#include "engine/core/text/Json.h"
#include "engine/services/Device.h"
#include "engine/services/Preferences.h"
#include "framework/Log.h"
#include "framework/schedule/ScheduleManager.h"
#include "framework/tables/rules/MiscReference.h"
#include "framework/texts/GameColor.h"
#include "framework/texts/GameText.h"
#include "player/items/ClientEquip.h"
#include "player/items/ItemManager.h"
#include "player/progress/ClientChallenge.h"
#include "player/progress/ClientMission.h"
#include "player/save/SerializeReader.h"
#include "player/save/SerializeWriter.h"
#include "ui/hints/ScrollHintText.h"
#include "ui/screens/dialogs/SheetOffline.h"

#include <cmath>

namespace Client {

using Engine::DataError;
using Framework::Log;
using Framework::ScheduleManager;

namespace {

constexpr int RecordInstance = 1;
// The most play that a killed application loses.
constexpr int SaveSeconds = 3;
// A beat of the clock falls due a rounding error short of its whole seconds.
constexpr double ClockTolerance = 1e-6;
constexpr int FailedSavesPerWarning = 10;
constexpr float WarningSeconds = 5;
// The order matters too: `ReadData` refuses a list that has these kinds in another order.
constexpr WeaponKind AmmunitionKinds[] = {WeaponKind::N_WEAPON, WeaponKind::S_WEAPON, WeaponKind::H_WEAPON,
                                          WeaponKind::L_WEAPON};

BattleField ReadBattleField(SerializeReader& reader)
{
    // The cast takes any number, so the value is compared with the fields that are known before
    // anything uses it.
    const auto field = static_cast<BattleField>(reader.ReadInt());
    if (field != BattleField::Normal && field != BattleField::Dungeon)
        throw DataError(Engine::Format("there is no battle field {0}", field));
    return field;
}

// Nobody reads the log of a game that has been left to play by itself.
void WarnOfFailedSave()
{
    Framework::ScrollHintText::ShowText(GameColor::TextWaring, WarningSeconds,
                                        GameText::GetText(GameTextID::SaveFailed));
}

} // namespace

bool MainPlayer::Start()
{
    try {
        SerializeReader reader(RecordInstance);
        ReadData(reader);
    } catch (const DataError& error) {
        Engine::Application::Fail(
            GameText::Format(GameTextID::RecordUnreadable, error.what(), Engine::Device::PersistentPath().string()));
        return false;
    }
    // Set only after the whole record was read. After a failed read it stays false, and `SaveData`
    // then refuses to write half-read progress.
    m_IsLoaded = true;
    // Play counts from here, not from the start of the application.
    m_PlayCountedUntil = Engine::Time::Now();
    m_SaveTask = ScheduleManager::Schedule([this] { SaveData(); }, SaveSeconds, ScheduleManager::Forever);
    // However the game is quit, and after the screens have paid what they owe.
    m_QuitSave = Engine::Application::OnQuit().Connect([this] { SaveData(); });

    const int hours = m_OfflineData.Check();
    if (SheetOffline* sheet = hours > 0 ? SheetOffline::OpenSheet() : nullptr)
        sheet->Show(hours);
    Log::Show("hours={0}", hours);
    return true;
}

// In whole seconds of game time, like the beat of the saves; the fraction waits for the next count.
void MainPlayer::CountPlayTime()
{
    // When 2.9999999 seconds have passed, the tolerance lifts the sum just over 3 and the floor
    // gives 3 instead of 2.
    const double seconds = std::floor(Engine::Time::Now() - m_PlayCountedUntil + ClockTolerance);
    if (seconds < 1)
        return;
    m_OnlineTimeLength = Engine::SaturatingAdd(m_OnlineTimeLength, Engine::ToInt(seconds));
    // Moves by what was counted, not to the present: after 4.7 seconds, 4 are added and 0.7 stay
    // for the next count.
    m_PlayCountedUntil += seconds;
}

bool MainPlayer::SaveData()
{
    if (!m_IsLoaded)
        return false;
    // Comes before the write, so that the record includes the play up to this moment.
    CountPlayTime();
    if (WriteRecord()) {
        m_FailedSaves = 0;
        return true;
    }
    // The count is tested before it rises, so the 1st, 11th and 21st failure in a row warn. With
    // only the beat of 3 seconds saving, that is about every 30 seconds. One success starts the
    // count again.
    if (m_FailedSaves++ % FailedSavesPerWarning == 0)
        Engine::Guarded(WarnOfFailedSave);
    return false;
}

bool MainPlayer::WriteRecord() const
{
    // Made outside the `try`, so that the handler can still reach it and discard what was written
    // so far.
    SerializeWriter writer(DataVersion::Version1, RecordInstance);
    try {
        SaveData(writer);
        return writer.Save();
    } catch (const std::exception& error) {
        writer.Discard();
        Engine::Logger::Exception(error, "saving the game");
        return false;
    }
}

void MainPlayer::ReadData(SerializeReader& reader)
{
    m_OfflineData.ReadData(reader);
    m_OnlineTimeLength = reader.ReadInt();
    m_LotteryFreeCount = reader.ReadInt();
    m_UserName = reader.ReadString("morvane");
    m_StageId = reader.ReadInt(1);
    m_MaxStageId = reader.ReadInt();
    m_Money = reader.ReadInt(MiscReference::InitMoney());
    m_BattleField = ReadBattleField(reader);
    m_ChallengeId = reader.ReadInt();

    reader.ReadData(m_ChipBag);
    // A chip without a table row is dropped here, so later code finds a row behind each loaded
    // chip.
    std::erase_if(m_ChipBag, [](const auto& chip) { return !chip->ChipRef(); });

    reader.ReadData(m_ChallengeList);

    ReadMissions(reader);

    reader.ReadData(m_Bullets);
    // An empty list passes, and `InitBullets` fills it later. Any other must have exactly these
    // four, since `std::ranges::equal` also compares the lengths.
    if (!m_Bullets.empty() && !std::ranges::equal(m_Bullets, AmmunitionKinds, {}, &ClientBullet::GetWeaponKind))
        throw DataError("the ammunition is not of the four kinds");

    m_HoleGroup.ReadData(reader);
    ReadEquipBag(reader);
    m_UnlockFunction.ReadData(reader);
    m_Guide.ReadData(reader);
    Player::ReadData(reader);
}

void MainPlayer::SaveData(SerializeWriter& writer) const
{
    m_OfflineData.SaveData(writer);
    writer.WriteInt(m_OnlineTimeLength);
    writer.WriteInt(m_LotteryFreeCount);
    writer.WriteString(m_UserName);
    writer.WriteInt(m_StageId);
    writer.WriteInt(m_MaxStageId);
    // With 500 in the purse and 200 expected, 700 is written. A sum too large for an int stops at
    // the limit instead of wrapping.
    writer.WriteInt(Engine::SaturatingAdd(m_Money, m_ExpectedMoney));
    writer.WriteInt(static_cast<int>(m_BattleField));
    writer.WriteInt(m_ChallengeId);
    writer.WriteData(ExpectedChipBag());
    writer.WriteData(m_ChallengeList);
    SaveMissions(writer);
    writer.WriteData(ExpectedBullets());
    m_HoleGroup.SaveData(writer);

    const auto equipBag = ExpectedEquipBag();
    writer.WriteInt(static_cast<int>(equipBag.size()));
    for (const auto& equip : equipBag) {
        // The type goes ahead of the item because the reader must create the right object before
        // it can read the rest.
        writer.WriteInt(static_cast<int>(equip->GetEquipType()));
        equip->SaveData(writer);
    }

    m_UnlockFunction.SaveData(writer);
    m_Guide.SaveData(writer);
    Player::SaveData(writer);
}

void MainPlayer::ReadEquipBag(SerializeReader& reader)
{
    for (int items = reader.ReadCount(); items > 0; --items) {
        const auto type = static_cast<EquipType>(reader.ReadInt());
        auto equip = ItemManager::CreateEquip(type);
        if (!equip)
            throw DataError(Engine::Format("there is no equipment type {0}", type));
        // Read even when the item is then dropped, because the next item begins where this one's
        // values end.
        equip->ReadData(reader);
        if (!equip->EquipRef())
            continue;
        if (equip->GetEquipType() == type)
            m_EquipBag.push_back(std::move(equip));
        else
            Log::ShowWarning("The saved item {0} is now of another type; it is dropped", equip->Id());
    }
}

// Claimed missions share the one list of the record, told apart by their opened box.
void MainPlayer::ReadMissions(SerializeReader& reader)
{
    std::vector<std::shared_ptr<ClientMission>> missions;
    reader.ReadData(missions);
    // A mission without a table row is left out of both lists.
    for (const auto& mission : missions)
        if (mission->MissionRef())
            (mission->IsBoxOpened() ? m_ClaimedMissions : m_MissionList).push_back(mission);
}

void MainPlayer::SaveMissions(SerializeWriter& writer) const
{
    auto missions = m_MissionList;
    // A claimed mission with condition 5 is written while the highest finished stage is 4, and
    // left out once it is 5. `AcceptMission` forgets claimed missions by the same test.
    for (const auto& mission : m_ClaimedMissions)
        if (mission->MissionCondition() > m_MaxStageId)
            missions.push_back(mission);
    writer.WriteData(missions);
}

void MainPlayer::Init()
{
    if (!RoleRef())
        throw DataError("the machine's role does not exist");
    m_UnlockFunction.Init();
    InitBullets();
    InitChallengeList();

    // Only an empty bag gets the starting weapons, each at level 1. When the table lists two of
    // one kind, the later ends up ready, since making it ready clears the earlier.
    if (m_EquipBag.empty())
        for (const float value : MiscReference::InitReadyWeaponId()) {
            const int id = Engine::ToInt(value);
            BagCreateEquip(id, 1);
            BagSetWeaponReady(id);
        }

    // A record saved with no life left starts again at full life. Without a maximum there is
    // nothing to fill up to, so the armor level is reset instead.
    if (MaxHp() <= 0)
        ResetArmorLevel();
    else if (CurHp() == 0)
        SetHp(MaxHp(), 0);
    // Comes after the starting weapons, so that they are in the bag by then.
    RestoreWornItems();
}

void MainPlayer::InitBullets()
{
    if (m_Bullets.empty())
        for (const WeaponKind kind : AmmunitionKinds)
            m_Bullets.emplace_back(kind);
}

} // namespace Client
