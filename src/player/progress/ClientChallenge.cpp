/*
 * Tracks one challenge through its completion flag, index and remaining revives, and measures it
 * against the player's highest stage. The limits, the box and the revive count come from the row,
 * so methods that use them need a row, also after loading.
 */
#include "player/progress/ClientChallenge.h"

#include "framework/tables/battle/ChallengeReference.h"
#include "player/MainPlayer.h"
#include "player/save/SavedRow.h"
#include "player/save/SerializeWriter.h"

namespace Client {

std::shared_ptr<ClientChallenge> ClientChallenge::Create(const ChallengeReference* row, int index)
{
    return std::make_shared<ClientChallenge>(row, index);
}

void ClientChallenge::ReadData(SerializeReader& reader)
{
    m_ChallengeRef = ReadSavedRow<ChallengeReference>(reader);
    m_IsCompleted = reader.ReadBool();
    m_Index = reader.ReadInt();
    m_ReliveRemainCount = reader.ReadInt();
}

void ClientChallenge::SaveData(SerializeWriter& writer) const
{
    writer.WriteInt(Id());
    writer.WriteBool(m_IsCompleted);
    writer.WriteInt(m_Index);
    writer.WriteInt(m_ReliveRemainCount);
}

int ClientChallenge::Id() const
{
    return m_ChallengeRef->Id;
}

int ClientChallenge::StarLevel() const
{
    return m_ChallengeRef->StarLevel;
}

int ClientChallenge::BoxId() const
{
    return m_ChallengeRef->BoxId;
}

void ClientChallenge::Reset()
{
    // Only the revives are refilled; the completion flag stays.
    m_ReliveRemainCount = m_ChallengeRef->ReliveCount;
}

float ClientChallenge::GetProgress() const
{
    const int stages = m_ChallengeRef->GetClampStageCount();
    // A challenge without stages counts as fully passed, which also avoids dividing by zero.
    if (stages <= 0)
        return 1;
    // The first stage counts as well, hence the minus 1. With 10 stages from stage 11 and a
    // highest stage of 15, passed is 15 - 10 = 5 and the progress 0.5. Below the first stage the
    // result is clamped to 0.
    const int passed =
        Engine::SaturatingSubtract(MainPlayer::Instance()->MaxStageId(), m_ChallengeRef->GetClampBeginStageId() - 1);
    return Engine::Clamp01(static_cast<float>(passed) / static_cast<float>(stages));
}

bool ClientChallenge::CanChallenge() const
{
    const MainPlayer& player = *MainPlayer::Instance();
    return !m_IsCompleted && player.GetBattleField() != BattleField::Dungeon &&
           player.MaxStageId() >= m_ChallengeRef->GetClampEndStageId();
}

void ClientChallenge::SetComplete(bool ok)
{
    m_IsCompleted = ok;
    if (!ok)
        return;
    MainPlayer& player = *MainPlayer::Instance();
    // The save comes last, after both the flag and the gift. Each call with true draws from the
    // box again.
    player.DrawGiftToBag(BoxId());
    player.SaveData();
}

} // namespace Client
