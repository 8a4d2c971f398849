#pragma once

#include "player/items/ClientItemEx.h"

namespace Client {

class EquipReference;

// A weapon, a pet or a body: an equipment row at one level.
class ClientEquip : public ClientItemEx {
public:
    // Empty, for loading.
    ClientEquip() : ClientItemEx(ItemKind::Equip) {}
    ClientEquip(const EquipReference* row, int level);
    ClientEquip(int id, int level);

    // Leaves `EquipRef` null when the saved row is gone; such an item is good only for dropping.
    void ReadData(SerializeReader& reader) override;
    void SaveData(SerializeWriter& writer) const override;

    EquipType GetEquipType() const override;
    void ShowScrollHint() const override;
    std::shared_ptr<Engine::Sprite> GetIconSprite() const override;
    std::shared_ptr<Engine::Sprite> GetSquareIconSprite() const override;
    std::shared_ptr<Engine::Sprite> GetTaskIconSprite() const override;
    int GetLevel() const override { return m_Level; }
    const std::string& GetName() const override;
    int GetQuality() const override;

    const EquipReference* EquipRef() const { return m_EquipRef; }
    int Id() const;
    int Level() const { return m_Level; }
    const std::string& Name() const { return GetName(); }
    int AppearanceId() const;
    int BulletCost() const;
    int RoleId() const;
    WeaponKind GetWeaponKind() const;
    PropertyKind WeaponKindToPropertyKind() const;
    std::string GetEquipTypeName() const;

    // Worn: the weapon in use, the body, or a pet that fights.
    bool IsWear() const { return m_IsWear; }
    void SetIsWear(bool worn) { m_IsWear = worn; }
    // Ready: the weapon that is put on when its kind is selected.
    bool IsReady() const { return m_IsReady; }
    void SetIsReady(bool ready) { m_IsReady = ready; }

private:
    void Init();

    const EquipReference* m_EquipRef = nullptr;
    int m_Level = 0;
    bool m_IsWear = false;
    bool m_IsReady = false;
};

} // namespace Client
