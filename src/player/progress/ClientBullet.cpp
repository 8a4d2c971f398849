/*
 * Stores the ammunition of one weapon kind as three integers, kind, current value and maximum, in
 * that order, and tells which unlock belongs to the kind.
 */
#include "player/progress/ClientBullet.h"

#include "player/save/SerializeReader.h"
#include "player/save/SerializeWriter.h"

namespace Client {

void ClientBullet::ReadData(SerializeReader& reader)
{
    m_WeaponKind = static_cast<WeaponKind>(reader.ReadInt());
    m_CurValue = reader.ReadInt();
    m_MaxValue = reader.ReadInt();
}

void ClientBullet::SaveData(SerializeWriter& writer) const
{
    writer.WriteInt(static_cast<int>(m_WeaponKind));
    writer.WriteInt(m_CurValue);
    writer.WriteInt(m_MaxValue);
}

UnlockFuncKind ClientBullet::GetUnlockFuncKind() const
{
    switch (m_WeaponKind) {
    case WeaponKind::S_WEAPON: return UnlockFuncKind::SBullet;
    case WeaponKind::H_WEAPON: return UnlockFuncKind::HBullet;
    case WeaponKind::L_WEAPON: return UnlockFuncKind::LBullet;
    // N_WEAPON lands here as well as Null, so neither has an unlock.
    default: return UnlockFuncKind::Null;
    }
}

} // namespace Client
