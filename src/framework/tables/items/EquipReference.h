#pragma once

#include "framework/enums/ItemEnums.h"
#include "framework/tables/CReferenceManager.h"

namespace Client {

// A weapon, a pet or a body.
class EquipReference : public CReferenceManager<EquipReference> {
public:
    static constexpr std::string_view FileName = "equip_temp.txt";

    void ReadTxt(CArchiveRecord& ar) override;

    Client::EquipType GetEquipType() const { return EquipType; }
    WeaponKind GetWeaponKind() const;

    // -1 when the item lacks the property.
    int FindIndexByPropertyKind(PropertyKind kind) const;
    // Throws for a level that the table has no value for.
    float GetPropertyValue(int propertyIndex, int level) const;
    // These give 0 when the item lacks the property.
    float FindPropertyValue(PropertyKind kind, int level) const;
    int GetAttackPoint(int level) const;
    float GetCooldown(int level) const;

    std::shared_ptr<Engine::Sprite> GetIconSprite() const;
    std::shared_ptr<Engine::Sprite> GetSquareIconSprite() const;
    std::shared_ptr<Engine::Sprite> GetDropIconSprite() const;

    std::string Desc;
    Client::EquipType EquipType{};
    std::vector<PropertyKind> PropertiesKind;
    std::vector<std::vector<float>> PropertiesValue; // for each property, its value at level 1, 2, ...
    std::vector<int> PassiveSkills;
    std::vector<int> RanPassiveSkills;
    int RanPassiveTimes = 0;
    int BulletKind = 0;
    std::vector<int> DefaultSkills;
    int Vigour = 0;
    int Quality = 0;
    int BulletCost = 0;
    int AppearanceId = 0;
    std::string FirePoint;
    float AttackDistance = 0;
    std::string AttackAnimName;
    std::string DieAnimName; // this and the next four are for the roles that the weapon kills
    std::string DieEffect;
    std::vector<float> DieEffectOffset;
    float DieEffectDelay = 0;
    Vector2 DieShadowOffset{0};
    std::string Icon;
    int RoleId = 0; // the fighter that a pet brings
};

} // namespace Client
