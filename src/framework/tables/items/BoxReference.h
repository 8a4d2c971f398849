#pragma once

#include "framework/enums/ItemEnums.h"
#include "framework/tables/CReferenceManager.h"

namespace Client {

// A loot box.
class BoxReference : public CReferenceManager<BoxReference> {
public:
    static constexpr std::string_view FileName = "box.txt";

    struct BoxItem {
        int ItemType = 0;
        int ItemId = 0; // for ammunition, its kind
        int Weight = 0; // negative: always given
        int Level = 0;  // for ammunition, the number of bullets

        ItemKind GetItemType() const { return static_cast<ItemKind>(ItemType); }
        WeaponKind GetBulletKind() const { return static_cast<WeaponKind>(ItemId); }
        int GetBulletCount() const { return Level; }
    };

    void ReadTxt(CArchiveRecord& ar) override;

    static std::vector<BoxItem> ParseItems(std::string_view text, int& totalWeight);
    int TotalWeight() const { return m_TotalWeight; }

    // One draw: every entry of negative weight, then one of the others by weight.
    std::vector<BoxItem> DrawGift() const;
    // All the draws of a box, and its gold. For an unknown box nothing, and `money` stays as it is.
    static std::optional<std::vector<BoxItem>> DrawGift(int boxId, int& money);

    std::vector<BoxItem> Items;
    int DrawCount = 0;
    std::string Desc; // two lines, separated by "|"
    int Money = 0;

private:
    int m_TotalWeight = 0;
};

} // namespace Client
