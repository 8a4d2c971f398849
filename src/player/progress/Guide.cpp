/*
 * Leads the player through tutorial steps, one on screen at a time. AddGuide puts a step in the
 * queue, and TryOpenGuide shows the first one that still makes sense. Finishing or withdrawing a
 * step clears the screen and tries the queue again, so each step leads to the next. Only the
 * finished types are saved; the queue and the current step last no longer than the run.
 */
#include "player/progress/Guide.h"

#include "player/MainPlayer.h"
#include "player/items/ClientEquip.h"
#include "player/save/SerializeReader.h"
#include "player/save/SerializeWriter.h"
#include "ui/screens/guide/SheetGuide.h"

namespace Client {

namespace {

// A step can wait long, and its item may be sold or put on meanwhile. The mask would then lead nowhere.
bool HasLostItsItem(const GuideItem& step)
{
    if (!step.clientItem)
        return false;
    const ClientEquip* equip = step.clientItem->ToClientEquip();
    // Equipment that is worn counts as lost even if it is still found in the bag.
    return !MainPlayer::Instance()->IsInBag(step.clientItem.get()) || (equip && equip->IsWear());
}

} // namespace

GuideType Guide::GetGuideType(const ClientItem* item)
{
    if (!item)
        return GuideType::MaxValue;
    if (item->GetItemKind() == ItemKind::Chip)
        return GuideType::UseChip;
    switch (item->GetEquipType()) {
    case EquipType::Weapon: return GuideType::UseWeapon;
    case EquipType::Pet: return GuideType::UsePet;
    case EquipType::Body: return GuideType::UseBody;
    }
    return GuideType::MaxValue;
}

void Guide::ReadData(SerializeReader& reader)
{
    for (int steps = reader.ReadCount(); steps > 0; --steps)
        m_FinishList.push_back(static_cast<GuideType>(reader.ReadInt()));
}

void Guide::SaveData(SerializeWriter& writer) const
{
    writer.WriteInt(static_cast<int>(m_FinishList.size()));
    for (const GuideType type : m_FinishList)
        writer.WriteInt(static_cast<int>(type));
}

bool Guide::IsEnd() const
{
    // Entries are counted, not compared: six types stand before MaxValue, so six entries end the
    // tutorial. This is why FinishGuide must not add a type twice.
    return m_FinishList.size() >= static_cast<std::size_t>(GuideType::MaxValue);
}

bool Guide::IsFinish(GuideType type) const
{
    return std::ranges::find(m_FinishList, type) != m_FinishList.end();
}

bool Guide::AddGuide(GuideType type)
{
    return Enqueue({type, nullptr});
}

bool Guide::AddGuide(ClientItem* item)
{
    return Enqueue({GetGuideType(item), Share(item)});
}

bool Guide::Enqueue(GuideItem step)
{
    if (IsEnd() || IsFinish(step.guideType))
        return false;
    // An unattended game asks for the same step at every stage.
    if (std::ranges::find(m_Queue, step) == m_Queue.end())
        m_Queue.push_back(std::move(step));
    TryOpenGuide();
    return true;
}

void Guide::TryOpenGuide()
{
    // The queue is kept while the player is dead, and a later call shows the step.
    if (MainPlayer::Instance()->IsDead())
        return;
    // Steps that went stale while waiting are dropped until one opens or the queue runs out.
    while (!m_Current && !m_Queue.empty()) {
        const GuideItem step = std::move(m_Queue.front());
        m_Queue.pop_front();
        if (!IsFinish(step.guideType) && !HasLostItsItem(step)) {
            m_Current = step;
            SheetGuide::OpenSheet(step);
        }
    }
}

void Guide::FinishGuide(GuideType type)
{
    // The type is recorded before the withdrawal, whose call to TryOpenGuide then skips queued
    // steps of the same type.
    if (!IsFinish(type))
        m_FinishList.push_back(type);
    WithdrawGuide();
}

void Guide::WithdrawGuide()
{
    MainPlayer::Instance()->UnlockWeaponKind();
    SheetGuide::CloseSheet();
    // This must come before TryOpenGuide, which opens nothing while a step is current.
    m_Current.reset();
    TryOpenGuide();
}

void Guide::FinishGuide()
{
    if (m_Current)
        FinishGuide(m_Current->guideType);
}

} // namespace Client
