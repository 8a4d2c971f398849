/*
 * Loads sale prices and finds the one for an item. The row's id plays no part in the search.
 */
#include "framework/tables/items/SellReference.h"

namespace Client {

void SellReference::ReadTxt(CArchiveRecord& ar)
{
    Id = ar.ReadInt();
    ItemKind = ar.ReadEnum<Client::ItemKind>();
    ItemQuality = ar.ReadInt();
    ItemLevel = ar.ReadInt();
    Currency = ar.ReadEnum<CurrencyType>();
    SaleCost = ar.ReadInt();
}

// Kind, quality and level must all match exactly, so each combination on sale needs its own row.
const SellReference* SellReference::FindSellReference(Client::ItemKind kind, int quality, int level)
{
    return Find([&](const SellReference& row) {
        return row.ItemKind == kind && row.ItemQuality == quality && row.ItemLevel == level;
    });
}

} // namespace Client
