#pragma once

#include "framework/enums/ItemEnums.h"
#include "player/progress/UnlockFunctionReference.h"
#include "player/save/IDataBase.h"

namespace Client {

// The ammunition stock of one weapon kind.
class ClientBullet : public IDataBase {
public:
    static constexpr int InitialStock = 200;

    ClientBullet() = default;
    explicit ClientBullet(WeaponKind kind) : m_WeaponKind(kind) {}

    void ReadData(SerializeReader& reader) override;
    void SaveData(SerializeWriter& writer) const override;

    WeaponKind GetWeaponKind() const { return m_WeaponKind; }
    int CurValue() const { return m_CurValue; }
    void SetCurValue(int value) { m_CurValue = value; }
    // Only for show: the stock may exceed it.
    int MaxValue() const { return m_MaxValue; }
    void SetMaxValue(int value) { m_MaxValue = value; }
    // `Null` for a kind that is always open.
    UnlockFuncKind GetUnlockFuncKind() const;

private:
    WeaponKind m_WeaponKind = WeaponKind::Null;
    int m_CurValue = InitialStock;
    int m_MaxValue = InitialStock;
};

} // namespace Client
