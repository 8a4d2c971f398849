#pragma once

#include <memory>

#include "framework/tables/items/BoxReference.h"

namespace Client {

class ClientEquip;
class ClientItem;
class ClientWeapon;

// Makes items. Each function gives null for a missing row, or for a kind that is not an item.
class ItemManager {
public:
    ItemManager() = delete;

    // Empty, for loading.
    static std::shared_ptr<ClientEquip> CreateEquip(EquipType type);
    static std::shared_ptr<ClientEquip> CreateEquip(int equipId, int level);
    static std::shared_ptr<ClientWeapon> CreateWeapon(int weaponId, int level);
    static std::shared_ptr<ClientItem> CreateItem(ItemKind kind, int itemId, int level);
    static std::shared_ptr<ClientItem> CreateItem(const BoxReference::BoxItem& entry);
};

} // namespace Client
