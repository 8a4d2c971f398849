/*
 * Parses a box's weighted entries and draws gifts from them. ParseItems adds up the weights while
 * reading, and the member DrawGift rolls against that total. The static overload repeats the draw
 * for a box found by id.
 */
#include "framework/tables/items/BoxReference.h"

#include "engine/core/math/Random.h"

#include <algorithm>
#include <iterator>

namespace Client {

void BoxReference::ReadTxt(CArchiveRecord& ar)
{
    CReference::ReadTxt(ar);
    Items = ParseItems(ar.ReadText(), m_TotalWeight);
    DrawCount = ar.ReadInt();
    Desc = ar.ReadText();
    Money = ar.ReadInt();
}

std::vector<BoxReference::BoxItem> BoxReference::ParseItems(std::string_view text, int& totalWeight)
{
    std::vector<BoxItem> items;
    totalWeight = 0;
    for (const auto& numbers : ParseGroups(text, 4)) {
        items.push_back({.ItemType = numbers[0], .ItemId = numbers[1], .Weight = numbers[2], .Level = numbers[3]});
        // Negative weights add nothing, and the sum stops at the int limit instead of wrapping.
        totalWeight = Engine::SaturatingAdd(totalWeight, std::max(items.back().Weight, 0));
    }
    return items;
}

std::vector<BoxReference::BoxItem> BoxReference::DrawGift() const
{
    std::vector<BoxItem> won;
    std::ranges::copy_if(Items, std::back_inserter(won), [](const BoxItem& item) { return item.Weight < 0; });
    int roll = Engine::Random::Range(0, m_TotalWeight);
    // Walks the entries, taking each weight off the roll. With weights -1, 30 and 70, a roll of 45
    // passes the 30, leaves 15 and wins the third entry.
    for (const BoxItem& item : Items) {
        if (roll < item.Weight) {
            won.push_back(item);
            break;
        }
        roll -= std::max(item.Weight, 0);
    }
    return won;
}

std::optional<std::vector<BoxReference::BoxItem>> BoxReference::DrawGift(int boxId, int& money)
{
    const auto* box = GetReference(boxId);
    if (!box)
        return std::nullopt;
    money = box->Money;
    std::vector<BoxItem> won;
    // Draws are independent, so an entry of negative weight is given once per draw.
    for (int draw = 0; draw < box->DrawCount; ++draw)
        std::ranges::copy(box->DrawGift(), std::back_inserter(won));
    return won;
}

} // namespace Client
