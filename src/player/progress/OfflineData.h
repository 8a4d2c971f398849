#pragma once

#include "engine/core/DateTime.h"
#include "player/save/IDataBase.h"

namespace Client {

class OfflineRewardReference;

// Turns the time between runs into hours of supplies, within the allowance of the player's offline row.
class OfflineData : public IDataBase {
public:
    void ReadData(SerializeReader& reader) override;
    // Writes the present as the exit time.
    void SaveData(SerializeWriter& writer) const override;

    // Works out the hours that are due, and counts them as granted.
    int Check();

    int CurrentHours() const { return m_CurrentHours; }
    const OfflineRewardReference* OfflineRef() const { return m_OfflineRef; }
    int MaxTimeLength() const;
    int Remain() const;

private:
    Engine::DateTime m_ExitTime; // local time
    int m_UseTimeLength = 0;     // hours granted under this row
    const OfflineRewardReference* m_OfflineRef = nullptr;
    int m_CurrentHours = 0;
};

} // namespace Client
