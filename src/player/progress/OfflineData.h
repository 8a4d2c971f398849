#pragma once

#include "engine/core/DateTime.h"
#include "player/save/IDataBase.h"

namespace Client {

class OfflineRewardReference;

// Turns the time between runs into hours of supplies, within the allowance of the player's offline row. Hours that are
// due stay owed until they are settled: until then the record keeps the hours granted that it was read with, and an
// exit time as far before the present as the one it was read with was before the check. So a run that ends before the
// player has answered offers them again at the next start, with the time away since, but not the time played.
class OfflineData : public IDataBase {
public:
    void ReadData(SerializeReader& reader) override;
    // Writes the present as the exit time, unless hours are owed.
    void SaveData(SerializeWriter& writer) const override;

    // Works out the hours that are due, which are then owed.
    int Check();
    // Counts the owed hours as granted, and gives them; 0 when none are owed.
    int Settle();

    // The hours that the check found, settled or not.
    int CurrentHours() const { return m_CurrentHours; }
    bool IsOwed() const { return m_IsOwed; }
    const OfflineRewardReference* OfflineRef() const { return m_OfflineRef; }
    int MaxTimeLength() const;
    int Remain() const;

private:
    Engine::DateTime m_ExitTime; // local time
    int m_UseTimeLength = 0;     // hours granted under this row
    const OfflineRewardReference* m_OfflineRef = nullptr;
    int m_CurrentHours = 0;
    bool m_IsOwed = false;
    Engine::DateTime m_CheckTime; // local time
};

} // namespace Client
