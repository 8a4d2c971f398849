#pragma once

#include <memory>

#include "player/save/IDataBase.h"

namespace Client {

class ChallengeReference;

// The player's record of one boss dungeon. Records last for the whole run, so a plain pointer may be kept.
class ClientChallenge : public IDataBase {
public:
    static std::shared_ptr<ClientChallenge> Create(const ChallengeReference* row, int index);
    ClientChallenge() = default;
    ClientChallenge(const ChallengeReference* row, int index) : m_ChallengeRef(row), m_Index(index) {}

    void ReadData(SerializeReader& reader) override;
    void SaveData(SerializeWriter& writer) const override;

    const ChallengeReference* ChallengeRef() const { return m_ChallengeRef; }
    int Id() const;
    int StarLevel() const;
    int BoxId() const;
    int Index() const { return m_Index; }
    void SetIndex(int index) { m_Index = index; }
    bool IsCompleted() const { return m_IsCompleted; }
    int ReliveRemainCount() const { return m_ReliveRemainCount; }
    void SetReliveRemainCount(int count) { m_ReliveRemainCount = count; }

    // Refills the relives.
    void Reset();
    // From 0 to 1: how much of the way to this challenge the player has come.
    float GetProgress() const;
    bool CanChallenge() const;
    // Winning draws the reward into the bags and saves.
    void SetComplete(bool ok);

private:
    const ChallengeReference* m_ChallengeRef = nullptr;
    bool m_IsCompleted = false;
    int m_Index = 0;
    int m_ReliveRemainCount = 0;
};

} // namespace Client
