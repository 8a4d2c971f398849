/*
 * Follows the player's events toward the rows of the unlock table and opens functions as rows are
 * fulfilled. Init must follow loading and also precede play on a new record, since it builds the
 * entries and counts the finished ones. Execute then offers each event to the entries, grants pet
 * and chip places and raises onUnlockFunction. CheckUnlock answers from the same entries, with the
 * finished count as a shortcut.
 */
#include "player/progress/UnlockFunction.h"

#include "player/MainPlayer.h"
#include "player/save/SavedRow.h"
#include "player/save/SerializeWriter.h"

#include <ranges>

namespace Client {

namespace {

// The other kinds open buttons, whose screens ask for themselves.
void Grant(UnlockFuncKind kind)
{
    MainPlayer* player = MainPlayer::Instance();
    if (kind == UnlockFuncKind::AddPetHole)
        player->SetMaxPetCount(Engine::SaturatingAdd(player->GetMaxFightPetCount(), 1));
    else if (kind == UnlockFuncKind::AddChipHole)
        player->SetChipMaxHole(Engine::SaturatingAdd(player->GetChipMaxHole(), 1));
}

} // namespace

void UnlockFunction::ClientFunc::ReadData(SerializeReader& reader)
{
    m_UnlockFuncRef = ReadSavedRow<UnlockFunctionReference>(reader);
    m_CurValue = reader.ReadInt();
}

void UnlockFunction::ClientFunc::SaveData(SerializeWriter& writer) const
{
    writer.WriteInt(m_UnlockFuncRef->Id);
    writer.WriteInt(m_CurValue);
}

bool UnlockFunction::ClientFunc::IsOk() const
{
    // Stages are counted up to a target, while a hunt stores the id of the monster killed and
    // needs an exact match. An entry with any other mode is never fulfilled.
    if (CheckMode(UnlockMode::FinishStage))
        return m_CurValue >= m_UnlockFuncRef->FinishStageCount;
    return CheckMode(UnlockMode::KillMonsterId) && m_CurValue == m_UnlockFuncRef->KillMonsterId;
}

bool UnlockFunction::ClientFunc::CheckValidity(UnlockMode mode, int value) const
{
    // Refusing fulfilled entries is what keeps Execute from granting a place twice for one row.
    return CheckMode(mode) && (mode != UnlockMode::KillMonsterId || value == m_UnlockFuncRef->KillMonsterId) && !IsOk();
}

void UnlockFunction::ClientFunc::SetValue(int value)
{
    // With 9 stages stored, an event of 1 gives 10; a kill overwrites the value with the monster's
    // id.
    m_CurValue = CheckMode(UnlockMode::KillMonsterId) ? value : Engine::SaturatingAdd(m_CurValue, value);
}

void UnlockFunction::ReadData(SerializeReader& reader)
{
    // The saved count is stale once rows have come or gone, so `Init` counts the entries afresh.
    reader.ReadInt();
    // The list follows the count in the save, so the count above has to be read even though it is
    // not kept.
    reader.ReadData(m_FuncList);
}

void UnlockFunction::SaveData(SerializeWriter& writer) const
{
    writer.WriteInt(m_FinishCount);
    writer.WriteData(m_FuncList);
}

void UnlockFunction::Init()
{
    // A joined row starts from nothing; its pet or chip place comes when it unlocks, as with any other row.
    m_FuncList = FollowTable<UnlockFunctionReference>(
        m_FuncList, &ClientFunc::UnlockFuncRef, [](const UnlockFunctionReference* row) { return ClientFunc(row, 0); });
    // This only counts. Grant is not called for entries that were already fulfilled when loaded.
    m_FinishCount = static_cast<int>(std::ranges::count_if(m_FuncList, &ClientFunc::IsOk));
}

void UnlockFunction::Execute(UnlockMode mode, int value)
{
    if (IsAllUnlocked())
        return;
    // The loop does not stop at the first match, so one event can bring several rows forward and
    // unlock more than one.
    for (ClientFunc& entry : m_FuncList | std::views::reverse) {
        if (!entry.CheckValidity(mode, value))
            continue;
        entry.SetValue(value);
        if (entry.IsOk()) {
            Grant(entry.FuncKind());
            // The place is granted and the count raised before the event goes out, so a listener
            // that calls CheckUnlock sees the new state.
            ++m_FinishCount;
            // The pointer leads into m_FuncList, which Init replaces, so a listener must not keep
            // it beyond that.
            onUnlockFunction(&entry);
        }
    }
}

bool UnlockFunction::CheckUnlock(UnlockFuncKind kind) const
{
    return IsAllUnlocked() || std::ranges::any_of(m_FuncList, [kind](const ClientFunc& entry) {
               return entry.CheckKind(kind) && entry.IsOk();
           });
}

bool UnlockFunction::IsAllUnlocked() const
{
    // The count is compared with the table's size, not with the list's, so it is only meaningful
    // after Init has matched the two.
    return m_FinishCount >= UnlockFunctionReference::Count();
}

} // namespace Client
