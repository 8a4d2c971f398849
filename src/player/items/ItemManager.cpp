/*
 * Turns equipment rows into objects of the class that fits their type, and hands chip ids to
 * ClientChip. The row is tested before anything is built, because the equipment constructor throws
 * on a null row while these functions answer with a null pointer.
 */
#include "player/items/ItemManager.h"

#include "framework/tables/items/EquipReference.h"
#include "player/items/ClientBody.h"
#include "player/items/ClientChip.h"
#include "player/items/ClientPet.h"
#include "player/items/ClientWeapon.h"

namespace Client {

namespace {

// One switch serves both the empty item, with no arguments, and the item made from a row and a
// level. All three branches are compiled for each set of arguments, so each class needs both
// constructors.
template <class... Args>
std::shared_ptr<ClientEquip> MakeEquip(EquipType type, Args... args)
{
    switch (type) {
    case EquipType::Weapon: return std::make_shared<ClientWeapon>(args...);
    case EquipType::Pet: return std::make_shared<ClientPet>(args...);
    case EquipType::Body: return std::make_shared<ClientBody>(args...);
    }
    // A type outside the three cases ends here, for example NoEquipType.
    return nullptr;
}

} // namespace

std::shared_ptr<ClientEquip> ItemManager::CreateEquip(EquipType type)
{
    return MakeEquip(type);
}

std::shared_ptr<ClientEquip> ItemManager::CreateEquip(int equipId, int level)
{
    const EquipReference* row = EquipReference::GetReference(equipId);
    return row ? MakeEquip(row->GetEquipType(), row, level) : nullptr;
}

std::shared_ptr<ClientWeapon> ItemManager::CreateWeapon(int weaponId, int level)
{
    const EquipReference* row = EquipReference::GetReference(weaponId);
    return row && row->GetEquipType() == EquipType::Weapon ? std::make_shared<ClientWeapon>(row, level) : nullptr;
}

std::shared_ptr<ClientItem> ItemManager::CreateItem(ItemKind kind, int itemId, int level)
{
    switch (kind) {
    case ItemKind::Equip: return CreateEquip(itemId, level);
    // A chip is made from its id alone; the level is ignored.
    case ItemKind::Chip: return ClientChip::CreateChip(itemId);
    default: return nullptr;
    }
}

std::shared_ptr<ClientItem> ItemManager::CreateItem(const BoxReference::BoxItem& entry)
{
    return CreateItem(entry.GetItemType(), entry.ItemId, entry.Level);
}

} // namespace Client
