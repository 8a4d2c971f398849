#pragma once

#include "player/items/ClientEquip.h"

namespace Client {

// A chassis for the machine. Its `AppearanceId` is a model row.
class ClientBody : public ClientEquip {
public:
    ClientBody() = default;
    ClientBody(const EquipReference* row, int level) : ClientEquip(row, level) {}
};

} // namespace Client
