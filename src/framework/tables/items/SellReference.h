/*
 * Declares a sale price row, keyed for lookup by kind, quality and level, with the currency and
 * amount as the answer.
 */
#pragma once

#include "framework/enums/ItemEnums.h"
#include "framework/tables/CReferenceManager.h"

namespace Client {

// The price of one kind, quality and level of item.
class SellReference : public CReferenceManager<SellReference> {
public:
    static constexpr std::string_view FileName = "sell.txt";

    void ReadTxt(CArchiveRecord& ar) override;

    static const SellReference* FindSellReference(Client::ItemKind kind, int quality, int level);
    Client::ItemKind GetItmeKind() const { return ItemKind; }
    CurrencyType GetCurrencyType() const { return Currency; }

    // Shares its name with the enum, so the type needs Client:: inside the class.
    Client::ItemKind ItemKind{};
    int ItemQuality = 0;
    int ItemLevel = 0;
    CurrencyType Currency{};
    int SaleCost = 0;
};

} // namespace Client
