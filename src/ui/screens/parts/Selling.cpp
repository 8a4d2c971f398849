/*
 * Puts two checks before a sale: one may ask the player first, the other turns away items in use
 * and passes the rest to the player's record.
 */
#include "ui/screens/parts/Selling.h"

#include "framework/tables/items/QualityReference.h"
#include "framework/texts/GameColor.h"
#include "framework/texts/GameText.h"
#include "player/MainPlayer.h"
#include "ui/hints/TextManager.h"
#include "ui/screens/dialogs/SheetPrompt.h"

namespace Client::Selling {

void AskIfPrecious(const ClientItem& item, std::function<void()> sell)
{
    // On this branch `sell` is handed to the prompt and may run after this function has returned,
    // so whatever it captures must live that long.
    if (item.GetQuality() >= QualityReference::HighestQuality || item.GetEquipType() == EquipType::Pet)
        SheetPrompt::OpenSheet("", GameText::Format(GameTextID::AreYouSureSell, item.GetName()), std::move(sell),
                               nullptr);
    else
        sell();
}

bool SellUnlessInUse(ClientItem& item, bool isInUse)
{
    if (isInUse)
        Framework::TextManager::ShowHintText(GameColor::TextError, true, GameText::GetText(GameTextID::NotSell));
    // The test comes first so that SellItem is not even called for an item in use. A false result
    // can also come from SellItem itself, and then no hint was shown here.
    return !isInUse && MainPlayer::Instance()->SellItem(&item);
}

} // namespace Client::Selling
