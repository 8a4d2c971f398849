/*
 * Adds current and maximum hit points to the end of the equipment save, scales the two together,
 * and copies them back from the battle pet when the item is taken off.
 */
#include "player/items/ClientPet.h"

#include "battle/roles/Pet.h"
#include "player/save/SerializeReader.h"
#include "player/save/SerializeWriter.h"

namespace Client {

void ClientPet::ReadData(SerializeReader& reader)
{
    ClientEquip::ReadData(reader);
    m_CurHp = reader.ReadInt();
    m_MaxHp = reader.ReadInt();
}

void ClientPet::SaveData(SerializeWriter& writer) const
{
    ClientEquip::SaveData(writer);
    writer.WriteInt(m_CurHp);
    writer.WriteInt(m_MaxHp);
}

void ClientPet::ScaleHp(double factor)
{
    m_CurHp = Pet::ScaledHp(m_CurHp, factor);
    m_MaxHp = Pet::ScaledHp(m_MaxHp, factor);
}

void ClientPet::Rest()
{
    SetIsWear(false);
    // With no pet in the battle, the stored hit points stay as they were.
    if (const Pet* pet = GetPet()) {
        m_CurHp = pet->CurHp();
        m_MaxHp = pet->MaxHp();
    }
}

} // namespace Client
