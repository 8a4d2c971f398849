/*
 * Sets a list of passive skills beside an item's own properties and passes the skill questions on
 * to it. The list precedes the properties in the save, so reading and writing must keep that
 * order.
 */
#include "player/items/ClientItemEx.h"

namespace Client {

void ClientItemEx::ReadData(SerializeReader& reader)
{
    m_PSList.ReadData(reader);
    ClientItem::ReadData(reader);
}

void ClientItemEx::SaveData(SerializeWriter& writer) const
{
    m_PSList.SaveData(writer);
    ClientItem::SaveData(writer);
}

float ClientItemEx::GetPropertyTotalValue(PropertyKind kind) const
{
    // The two totals are simply added: 0.2 of the item's own and 0.1 from its passives give 0.3.
    return FindPropertyTotalValue(kind) + GetPSPropertyTotalValue(kind);
}

void ClientItemEx::AddPS(int psId)
{
    m_PSList.Add(psId);
}

void ClientItemEx::AddPS(std::shared_ptr<PassiveSkill> passive)
{
    m_PSList.Add(std::move(passive));
}

float ClientItemEx::GetPSPropertyTotalValue(PropertyKind kind) const
{
    return m_PSList.FindPropertyTotalValue(kind);
}

bool ClientItemEx::CheckWeaponForce(WeaponKind kind, PassiveWeaponForce force) const
{
    return m_PSList.CheckWeaponForce(kind, force);
}

void ClientItemEx::ExecuteTrigger(TriggerKind trigger, Role* role, GameTriggerArgs& args)
{
    m_PSList.ExecuteTrigger(trigger, role, args);
}

} // namespace Client
