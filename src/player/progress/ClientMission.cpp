/*
 * Tracks one goal and pays out its treasure box. An event is first tested with CheckValidity and
 * then stored with SetValue, which does no test of its own; IsCompleted compares the stored value
 * with the row's target. DrawGift pays the box once. Nearly everything reads through the table row
 * without a null check, so a default-built mission must be loaded before use.
 */
#include "player/progress/ClientMission.h"

#include "framework/tables/rules/MissionReference.h"
#include "player/MainPlayer.h"
#include "player/items/ItemManager.h"
#include "player/save/SavedRow.h"
#include "player/save/SerializeWriter.h"

namespace Client {

std::shared_ptr<ClientMission> ClientMission::Create(const MissionReference* row)
{
    return std::make_shared<ClientMission>(row);
}

void ClientMission::ReadData(SerializeReader& reader)
{
    // The reads follow the order of the writes in SaveData: row id, value, box flag. Changing one
    // side alone shifts every later field of the save.
    m_MissionRef = ReadSavedRow<MissionReference>(reader);
    m_CurValue = reader.ReadInt();
    m_IsBoxOpened = reader.ReadBool();
}

void ClientMission::SaveData(SerializeWriter& writer) const
{
    writer.WriteInt(MissionId());
    writer.WriteInt(m_CurValue);
    writer.WriteBool(m_IsBoxOpened);
}

int ClientMission::MissionId() const
{
    return m_MissionRef->Id;
}

const std::string& ClientMission::MissionName() const
{
    return m_MissionRef->TaskName;
}

MissionKind ClientMission::GetMissionKind() const
{
    return m_MissionRef->GetMissionKind();
}

int ClientMission::MaxValue() const
{
    return m_MissionRef->GetFinishValue();
}

const std::vector<int>& ClientMission::GeneralBoxIds() const
{
    return m_MissionRef->BoxIds;
}

const std::vector<int>& ClientMission::AdvanceBoxIds() const
{
    return m_MissionRef->AdvBoxIds;
}

int ClientMission::MissionCondition() const
{
    return m_MissionRef->StageCondition;
}

bool ClientMission::CheckValidity(MissionKind kind, int value) const
{
    // A hunt accepts only its own monster's id, since SetValue would store any other id as well. A
    // completed mission takes no more events.
    return kind == GetMissionKind() && (kind != MissionKind::KillMonsterId || value == MaxValue()) && !IsCompleted();
}

bool ClientMission::IsCompleted() const
{
    // A hunt's value is the id of the monster killed, not a count.
    return GetMissionKind() == MissionKind::KillMonsterId ? m_CurValue == MaxValue() : m_CurValue >= MaxValue();
}

void ClientMission::SetValue(int value)
{
    const MissionKind kind = GetMissionKind();
    const bool isCounted = kind != MissionKind::UpgradeAttack && kind != MissionKind::KillMonsterId;
    // An attack upgrade or a hunt replaces the value, while other kinds add to it: from 5, an
    // event of 7 gives 7 for an upgrade and 12 for a counted kind.
    m_CurValue = isCounted ? Engine::SaturatingAdd(m_CurValue, value) : value;
}

std::vector<std::shared_ptr<ClientItem>> ClientMission::DrawGift(bool generalBox)
{
    std::vector<std::shared_ptr<ClientItem>> items;
    // A video may end after the free box was taken.
    if (std::exchange(m_IsBoxOpened, true))
        return items;

    MainPlayer& player = *MainPlayer::Instance();
    for (const int boxId : generalBox ? GeneralBoxIds() : AdvanceBoxIds()) {
        int money = 0;
        const auto entries = BoxReference::DrawGift(boxId, money);
        // A box without entries is skipped, and the remaining boxes still pay.
        if (!entries)
            continue;
        player.AddMoney(money);
        for (const BoxReference::BoxItem& entry : *entries) {
            if (entry.GetItemType() == ItemKind::Bullet)
                player.AddBulletValue(entry.GetBulletKind(), entry.GetBulletCount());
            else
                items.push_back(ItemManager::CreateItem(entry));
        }
    }
    return items;
}

} // namespace Client
