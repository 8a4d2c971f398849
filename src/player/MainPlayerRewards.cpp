/*
 * Runs missions, pays out boxes and offline hours, and finds challenges. A mission enters the list
 * in `AcceptMission`, advances in `ExecuteMission`, and moves to the claimed list in
 * `RemoveMisstion`. A gift is drawn and booked as expected by `ExpectGift`, then handed over by
 * `DeliverGift`, so a save between the two already counts it. Task box items are booked in the
 * same way and wait in `m_TaskItems` until the bar has opened.
 */
#include "player/MainPlayer.h"

#include "framework/tables/battle/ChallengeReference.h"
#include "framework/tables/rules/MissionReference.h"
#include "framework/tables/rules/OfflineRewardReference.h"
#include "framework/texts/GameColor.h"
#include "framework/texts/GameText.h"
#include "player/items/ItemManager.h"
#include "player/progress/ClientChallenge.h"
#include "player/progress/ClientMission.h"
#include "player/save/SavedRow.h"
#include "ui/hints/ScrollHintText.h"
#include "world/bars/SpriteOpenBox.h"
#include "world/drops/DropEffect.h"
#include "world/models/RoleModel.h"

namespace Client {

namespace {

constexpr float BoxOpeningSeconds = 1;
constexpr int MaxOfflineDraws = 12;

template <class Entry>
using List = std::vector<std::shared_ptr<Entry>>;

template <class Entry>
Entry* EntryAt(const List<Entry>& list, std::ptrdiff_t index)
{
    // The index is signed and may lie outside the list: -1 and the size both give null. The
    // searches below lean on this instead of testing the ends themselves.
    return index >= 0 && index < std::ssize(list) ? list[index].get() : nullptr;
}

template <class Entry, class Key, class Projection>
Entry* FindEntry(const List<Entry>& list, const Key& key, Projection keyOf)
{
    // A failed search ends at the list's size, which `EntryAt` turns into null.
    return EntryAt(list, std::ranges::find(list, key, keyOf) - list.begin());
}

// Null when `entry` is not in the list.
template <class Entry>
Entry* Neighbour(const List<Entry>& list, const Entry* entry, int step)
{
    // Compares addresses, not ids. A step of 0 gives the entry itself, which makes this a test of
    // membership too.
    const auto found = std::ranges::find_if(list, [&](const auto& held) { return held.get() == entry; });
    return found == list.end() ? nullptr : EntryAt(list, found - list.begin() + step);
}

} // namespace

ClientMission* MainPlayer::FindMission(int missionId) const
{
    return FindEntry(m_MissionList, missionId, &ClientMission::MissionId);
}

void MainPlayer::AcceptMission(int stageId)
{
    // Claimed missions are remembered only while their condition lies above the highest finished
    // stage. The rows below are checked against both lists, so accepting the same stage twice adds
    // no duplicates.
    std::erase_if(m_ClaimedMissions, [&](const auto& mission) { return mission->MissionCondition() <= m_MaxStageId; });
    for (const MissionReference* row : MissionReference::GetMissionList(stageId))
        if (!FindMission(row->Id) && !FindEntry(m_ClaimedMissions, row->Id, &ClientMission::MissionId))
            onMissionAccepted(m_MissionList.emplace_back(ClientMission::Create(row)).get());
}

void MainPlayer::ExecuteMission(MissionKind kind, int value)
{
    // By index, since a handler may claim its mission.
    for (auto index = std::ssize(m_MissionList) - 1; index >= 0; --index) {
        // Handlers may shorten the list by more than one. If it falls from five missions to two
        // during index 4, index 3 gives null and the loop goes on to 1. Walking backward also
        // leaves out missions appended meanwhile.
        ClientMission* mission = EntryAt(m_MissionList, index);
        if (!mission || !mission->CheckValidity(kind, value))
            continue;
        // Keeps the mission alive for the calls below, whatever a handler does to the lists.
        const auto held = mission->shared_from_this();
        mission->SetValue(value);
        onMissionProgress(mission);
        if (mission->IsCompleted()) {
            m_Guide.AddGuide(GuideType::UseGiftBox);
            onMissionCompleted(mission);
        }
    }
}

bool MainPlayer::RemoveMisstion(ClientMission* mission)
{
    // Also stops a second claim, since a claimed mission is no longer in this list.
    if (!Neighbour(m_MissionList, mission, 0))
        return false;
    const auto held = mission->shared_from_this();
    onMissionRemoved(mission);
    // This mark is what sends the mission back to the claimed list when a record is read.
    mission->SetIsBoxOpened(true);
    std::erase(m_MissionList, held);
    m_ClaimedMissions.push_back(held);
    return true;
}

ClientMission* MainPlayer::GetFirstMission() const
{
    return EntryAt(m_MissionList, 0);
}

ClientMission* MainPlayer::GetLastMission() const
{
    return EntryAt(m_MissionList, std::ssize(m_MissionList) - 1);
}

ClientMission* MainPlayer::GetPrevMission(const ClientMission* current) const
{
    return Neighbour(m_MissionList, current, -1);
}

ClientMission* MainPlayer::GetNextMission(const ClientMission* current) const
{
    return Neighbour(m_MissionList, current, 1);
}

MainPlayer::Gift MainPlayer::ExpectGift(int boxId)
{
    Gift gift;
    const auto entries = BoxReference::DrawGift(boxId, gift.money);
    // A box that gives no entries yields an empty gift, and nothing is booked as expected.
    if (!entries)
        return {};
    for (const BoxReference::BoxItem& entry : *entries) {
        if (entry.GetItemType() == ItemKind::Bullet) {
            const WeaponKind kind = entry.GetBulletKind();
            const int count = entry.GetBulletCount();
            // The gain is settled now and kept in the gift, so that delivery adds just what the
            // saves in between have counted.
            gift.entries.emplace_back(Gift::Ammunition{kind, count, ExpectBullets(kind, count)});
        } else {
            auto item = ItemManager::CreateItem(entry);
            // Booked before the gift takes over the pointer. Should no item have been made, this
            // call and `AddItemToBag` both pass over the null.
            ExpectItem(item);
            gift.entries.emplace_back(std::move(item));
        }
    }
    ExpectMoney(gift.money);
    return gift;
}

// Deliver a gift once only. Nothing marks it as delivered, and the bags do not look for
// duplicates, so a second call would add the same items again.
void MainPlayer::DeliverGift(const Gift& gift)
{
    for (const auto& entry : gift.entries) {
        if (const auto* ammunition = std::get_if<Gift::Ammunition>(&entry))
            AddExpectedBullets(ammunition->kind, ammunition->count, ammunition->gain);
        else if (const auto& item = std::get<std::shared_ptr<ClientItem>>(entry); AddItemToBag(item, false))
            Framework::ScrollHintText::ShowText(GameColor::TextGetItem,
                                                GameText::Format(GameTextID::GetGoodsToBag, item->GetName()));
    }
    AddExpectedMoney(gift.money);
}

void MainPlayer::OpenTaskBox(std::vector<std::shared_ptr<ClientItem>> items)
{
    std::erase(items, nullptr);
    for (const auto& item : items) {
        ExpectItem(item);
        m_TaskItems.push_back(item);
    }
    // Saved before the bar begins to open, so a kill during that second does not lose the items.
    SaveData();
    OpenBoxBar();
}

void MainPlayer::OpenBoxBar()
{
    // The bar is made on first use and kept for later boxes. Without a role model there is none,
    // and the items are handed over at once.
    if (!m_SpriteOpenBox && GetRoleModel())
        m_SpriteOpenBox = GetRoleModel()->CreateOpenBox("TaskBox");
    if (!m_SpriteOpenBox) {
        DeliverTaskItems();
        return;
    }
    // A bar that is opening already takes the new items along.
    if (m_SpriteOpenBox->IsOpening())
        return;
    m_SpriteOpenBox->SetVisible(true);
    // The bar's model keeps its role alive.
    m_SpriteOpenBox->OpenBox(BoxOpeningSeconds, [this](SpriteOpenBox& bar) {
        DeliverTaskItems();
        bar.SetVisible(false);
    });
}

void MainPlayer::DeliverTaskItems()
{
    // The member is emptied before the loop, so items that a handler adds meanwhile go into a
    // fresh list and do not disturb the one being walked.
    for (const auto& item : std::exchange(m_TaskItems, {})) {
        // The drop needs a position on the field; without a valid role the item goes straight to
        // the bag, with its hint.
        if (IsValid())
            DropEffect::DropItem(item, Pos(), 1);
        else
            AddItemToBag(item, true);
    }
}

void MainPlayer::ObtainOfflineReward(bool adv)
{
    // The hours are settled before the draws, and each pays one box up to the limit: 5 hours give
    // 5 draws, 30 give 12. The save follows even when nothing was owed, so that the settlement
    // itself is recorded.
    const int hours = m_OfflineData.Settle();
    if (const OfflineRewardReference* row = m_OfflineData.OfflineRef())
        for (int draw = 0; draw < std::min(hours, MaxOfflineDraws); ++draw)
            DrawGiftToBag(adv ? row->AdvanceBoxId : row->NormalBoxId);
    SaveData();
}

// A challenge that a later package adds takes its place in the table, won by nobody yet.
void MainPlayer::InitChallengeList()
{
    m_ChallengeList =
        FollowTable<ChallengeReference>(m_ChallengeList, &ClientChallenge::ChallengeRef,
                                        [](const ChallengeReference* row) { return ClientChallenge::Create(row, 0); });
    // Numbered anew from 0 after the rebuild, since a row added in the middle shifts all that
    // follow. Each index then matches the position that `GetChallenge` expects.
    for (int index = 0; const auto& challenge : m_ChallengeList)
        challenge->SetIndex(index++);
}

ClientChallenge* MainPlayer::FindChallenge(int id) const
{
    // Ids of 0 and below stand for no challenge and are not searched for.
    return id > 0 ? FindEntry(m_ChallengeList, id, &ClientChallenge::Id) : nullptr;
}

ClientChallenge* MainPlayer::GetChallenge(int index) const
{
    return EntryAt(m_ChallengeList, index);
}

ClientChallenge* MainPlayer::GetPrevChallenge(const ClientChallenge* current) const
{
    return Neighbour(m_ChallengeList, current, -1);
}

ClientChallenge* MainPlayer::GetNextChallenge(const ClientChallenge* current) const
{
    return Neighbour(m_ChallengeList, current, 1);
}

ClientChallenge* MainPlayer::GetCurrentChallenge() const
{
    // Searches for the value false: if the first two are won and the third is not, it gives the
    // third, even when a later one is won.
    return FindEntry(m_ChallengeList, false, &ClientChallenge::IsCompleted);
}

} // namespace Client
