/*
 * Turns what a running game does into counts of stalls, errors and deaths, and announces stalls
 * and errors through one event. Handlers on the player note strikes and deaths as they happen; the
 * frame-by-frame observation combines the strikes with the monsters' health and the stage to drive
 * two clocks, one for idling and one for staying dead. The log is followed from construction on,
 * while the player's events have to be attached again for each new game.
 */
#include "support/playtest/Watchdog.h"

#include "battle/GameManager.h"
#include "engine/core/Logger.h"
#include "engine/core/text/Format.h"
#include "framework/resources/ResourceManager.h"
#include "framework/tables/battle/StageReference.h"
#include "player/MainPlayer.h"

using namespace Client;

namespace {

// Every revival in a challenge writes this line, at the level of an error.
constexpr std::string_view RevivalNote = "dungeon.ReliveRemainCount=";

std::int64_t TotalMonsterHp()
{
    std::int64_t total = 0;
    for (const auto& monster : GameManager::Instance().GetRoles(RoleCamp::MonsterCamp))
        total += monster->CurHp();
    return total;
}

} // namespace

bool Watchdog::IsGameOver()
{
    return MainPlayer::Instance()->MaxStageId() >= StageReference::MaxId();
}

Watchdog::Watchdog()
    : m_LogConnection(Engine::Logger::OnMessage().Connect([this](const Engine::LogEntry& entry) { OnLogEntry(entry); }))
{}

void Watchdog::Attach()
{
    MainPlayer& machine = *MainPlayer::Instance();
    // Dropping the former connections first keeps a death from being counted twice.
    m_GameConnections.Clear();
    m_GameConnections += machine.onPlayerAttackChanged.Connect([this](Stage*) { m_HasStruck = true; });
    m_GameConnections += machine.onRoleDie.Connect([this](Role&) { ++m_Deaths; });
}

void Watchdog::Observe(double seconds)
{
    const MainPlayer& machine = *MainPlayer::Instance();
    // Neither sign is enough alone: a shell may burst on empty ground, and pets and taps wound monsters too.
    const std::int64_t monsterHp = TotalMonsterHp();
    // A strike counts only if the monsters' total fell since the last frame: from 500 to 450 does,
    // from 500 to 500 does not.
    const bool hasDealtDamage = m_HasStruck && monsterHp < m_MonsterHp;
    const bool hasChangedStage = machine.StageId() != m_StageId;
    // Cleared each frame, so that an old strike cannot vouch for a later loss of health.
    m_HasStruck = false;
    m_MonsterHp = monsterHp;
    m_StageId = machine.StageId();

    if (machine.IsDead()) {
        m_SecondsDead += seconds;
        m_SecondsSinceDeath += seconds;
    } else {
        // The idle clock stands still during death and goes on from its old value after the
        // revival.
        m_SecondsSinceDeath = 0;
        m_SecondsIdle += seconds;
    }
    if (hasDealtDamage || hasChangedStage || IsGameOver())
        m_SecondsIdle = 0;

    if (m_SecondsIdle >= PatienceSeconds)
        ReportStall("the machine neither deals damage nor changes stage");
    else if (m_SecondsSinceDeath >= PatienceSeconds)
        ReportStall("the machine stays dead");
}

void Watchdog::ReportStall(const std::string& what)
{
    ++m_Stalls;
    // Both clocks start over, so a lasting stall is reported once per period of patience, not
    // every frame.
    m_SecondsIdle = m_SecondsSinceDeath = 0;
    onTrouble(Engine::Format("stall at stage {0}: {1}", m_StageId, what));
}

void Watchdog::ReportError(const std::string& what)
{
    ++m_Errors;
    onTrouble("error: " + what);
}

void Watchdog::OnLogEntry(const Engine::LogEntry& entry)
{
    // Plain messages and warnings count only when they tell of a missing asset; anything graver
    // counts unless it is the revival note.
    const bool isError = entry.type != Engine::LogType::Log && entry.type != Engine::LogType::Warning;
    if (isError ? !entry.text.starts_with(RevivalNote)
                : entry.text.starts_with(Framework::ResourceManager::MissingAsset))
        ReportError(entry.trace.empty() ? entry.text : entry.text + " in " + entry.trace);
}
