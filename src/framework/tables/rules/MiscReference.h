#pragma once

#include "framework/tables/CReferenceManager.h"

namespace Client {

// Single settings, one a row. Each getter has a value of its own for a missing row.
class MiscReference : public CReferenceManager<MiscReference> {
public:
    static constexpr std::string_view FileName = "miscellaneous.txt";

    void ReadTxt(CArchiveRecord& ar) override;

    static float ChipDropPercent() { return FirstValue(1, 100); }
    static float ChipNormalKindDropPercent() { return FirstValue(2, 100); }
    static int InitMoney() { return Engine::ToInt(FirstValue(7, 0)); }
    static int InitWeaponId() { return Engine::ToInt(FirstValue(8, 0)); }
    static int InitEXWeaponId() { return Engine::ToInt(FirstValue(9, 0)); }
    static int InitBodyId() { return Engine::ToInt(FirstValue(10, 0)); }
    static int InitPlayerHp() { return Engine::ToInt(FirstValue(11, 0)); }
    static int UpgradeAttackBaseCost() { return Engine::ToInt(FirstValue(12, 0)); }
    static int UpgradeArmorBaseCost() { return Engine::ToInt(FirstValue(13, 0)); }
    static float PlayerMoveSpeed() { return FirstValue(14, 0); }
    static float DropHPPercent() { return FirstValue(17, 0); }
    static float DropRecoverHPPercent() { return FirstValue(18, 0); }
    static int DropBulletClip() { return Engine::ToInt(FirstValue(19, 0)); }

    // The sum of the shares of the qualities up to `index`, in percent. A share that the row lacks takes all the
    // draws that are left.
    static float GetChipNormalQualityDropPercent(int index) { return Threshold(NormalQualitySharesId, index); }
    static float GetChipSpecialQualityDropPercent(int index) { return Threshold(SpecialQualitySharesId, index); }
    // Scales the properties of a new chip. A level that the row lacks takes its last ratio.
    static float GetDropChipPropertyRatio(int level);

    // How many values the game reads from a setting's row. The content checker refuses a row with fewer, and in play
    // a short row is logged each time that it is read.
    static std::size_t ValuesNeeded(int settingId);

    // Empty for a missing row.
    static std::span<const float> InitReadyWeaponId() { return AllValues(15); }
    static std::span<const float> BulletDropPercent() { return AllValues(16); }

    std::vector<float> InitValues;
    std::string Desc;

private:
    static constexpr int NormalQualitySharesId = 3;
    static constexpr int SpecialQualitySharesId = 4;
    static constexpr int PropertyRatiosId = 5;

    static std::span<const float> AllValues(int settingId);
    static void ReportShortRow(int settingId);
    static float FirstValue(int settingId, float missing);
    static float Threshold(int settingId, int index);
};

} // namespace Client
