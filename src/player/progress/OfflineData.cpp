/*
 * Grants hours for the time between runs. After loading, Check measures the time since the exit,
 * limits it to what the row still allows and marks the hours as owed; Settle then hands them out
 * once and adds them to the hours used. SaveData depends on that mark when it chooses which exit
 * time to write.
 */
#include "player/progress/OfflineData.h"

#include "framework/tables/rules/OfflineRewardReference.h"
#include "player/MainPlayer.h"
#include "player/save/SerializeReader.h"
#include "player/save/SerializeWriter.h"

namespace Client {

using Engine::DateTime;

void OfflineData::ReadData(SerializeReader& reader)
{
    // An unreadable time counts as the present, so it yields no hours.
    m_ExitTime = DateTime::Parse(reader.ReadString()).value_or(DateTime::Now());
    m_UseTimeLength = reader.ReadInt();
    if (const int rowId = reader.ReadInt(); rowId > 0)
        m_OfflineRef = OfflineRewardReference::GetReference(rowId);
}

void OfflineData::SaveData(SerializeWriter& writer) const
{
    const DateTime now = DateTime::Now();
    const auto played = std::max(now - m_CheckTime, std::chrono::milliseconds(0));
    // With an exit at 8:00, a check at 18:00 and a save at 18:30, 8:30 is written, which keeps the
    // ten hours away. The clamp above stops a clock set back from lengthening them.
    writer.WriteString((m_IsOwed ? m_ExitTime + played : now).ToString());
    writer.WriteInt(m_UseTimeLength);
    writer.WriteInt(m_OfflineRef ? m_OfflineRef->Id : 0);
}

int OfflineData::Check()
{
    const DateTime now = DateTime::Now();
    m_CheckTime = now;
    const OfflineRewardReference* row = OfflineRewardReference::FindORR(MainPlayer::Instance()->MaxStageId());
    m_CurrentHours = 0;
    if (now > m_ExitTime && row) {
        // A new row brings a fresh allowance, so the hours used under the old one are dropped.
        if (std::exchange(m_OfflineRef, row) != row)
            m_UseTimeLength = 0;
        const auto away = std::chrono::duration_cast<std::chrono::hours>(now - m_ExitTime);
        // Whole hours only: 2 hours 59 minutes count as 2. With 8 allowed and 6 used, five hours
        // away still give 2.
        m_CurrentHours = std::min(Remain(), Engine::Saturate(away.count()));
    }
    m_IsOwed = m_CurrentHours > 0;
    if (!m_IsOwed)
        m_ExitTime = now;
    return m_CurrentHours;
}

int OfflineData::Settle()
{
    if (!std::exchange(m_IsOwed, false))
        return 0;
    // The minutes beyond the last whole hour are lost.
    m_ExitTime = DateTime::Now();
    m_UseTimeLength = Engine::SaturatingAdd(m_UseTimeLength, m_CurrentHours);
    return m_CurrentHours;
}

int OfflineData::MaxTimeLength() const
{
    return m_OfflineRef ? m_OfflineRef->MaxTimeLength : 0;
}

int OfflineData::Remain() const
{
    return std::max(Engine::SaturatingSubtract(MaxTimeLength(), m_UseTimeLength), 0);
}

} // namespace Client
