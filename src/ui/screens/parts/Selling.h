#pragma once

#include <functional>

namespace Client {

class ClientItem;

// How the equipment and inlay screens part with an item.
namespace Selling {

// Calls `sell` at once, or for a pet or an orange item when the player has confirmed.
void AskIfPrecious(const ClientItem& item, std::function<void()> sell);
// True when it was sold. An item in use is refused with a hint.
bool SellUnlessInUse(ClientItem& item, bool isInUse);

} // namespace Selling

} // namespace Client
