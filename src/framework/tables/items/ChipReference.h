/*
 * Declares a chip row with its lookups and icon access. The static finders search the whole table,
 * while the sprite getters work on one row. The fields stand in the order in which ReadTxt fills
 * them, which makes the two easy to compare when a column changes.
 */
#pragma once

#include "framework/enums/ItemEnums.h"
#include "framework/tables/CReferenceManager.h"

namespace Client {

// A chip. Each `IP` column holds a property's value, or the least and the most that it may be drawn as.
class ChipReference : public CReferenceManager<ChipReference> {
public:
    static constexpr std::string_view FileName = "plugin.txt";

    void ReadTxt(CArchiveRecord& ar) override;

    static std::vector<const ChipReference*> FindChips(int chipLevel);
    static const ChipReference* FindChip(int chipLevel, Client::ChipType chipType, int quality);
    std::shared_ptr<Engine::Sprite> GetIconSprite() const;
    // Gives the same picture as GetIconSprite; a separate task icon would be chosen here.
    std::shared_ptr<Engine::Sprite> GetTaskIconSprite() const { return GetIconSprite(); }

    // The field hides the enum of the same name inside the class, hence the Client:: in front of
    // the type here and in FindChip.
    Client::ChipType ChipType{};
    int Quality = 0;
    int ObtainCount = 0; // how many properties a new chip gets
    int Level = 0;
    std::vector<float> IPArmor;
    std::vector<float> IPMainWeaponDamage;
    std::vector<float> IPEXWeaponDamage;
    std::vector<float> IPStability;
    std::vector<float> IPBulletDamage;
    std::vector<float> IPArnorPercent;
    std::vector<float> IPLastDamage;
    std::vector<float> IPLastArmor;
    std::vector<float> IPGetChip;
    std::vector<float> IPLuck;
    std::vector<float> IPNBulletDamage;
    std::vector<float> IPLBulletDamage;
    std::vector<float> IPSBulletDamage;
    std::vector<float> IPHBulletDamage;
    std::vector<float> IPElevateSkyDamage;
    std::vector<float> IPElevateLandDamage;
    std::vector<float> IPElevateBossDamage;
    std::vector<float> IPBaseAttackPoint;
    std::vector<float> IPShotSpeed;
    std::vector<float> IPCost;
    std::vector<float> IPReduceSkyDamage;
    std::vector<float> IPReduceLandDamage;
    std::vector<float> IPReduceBossDamage;
    // Whole numbers, unlike the property lists above, so they are parsed with ParseInts.
    std::vector<int> PassiveSkill;
    std::vector<int> MainSkill;
    std::string Icon;
};

} // namespace Client
