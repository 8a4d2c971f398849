#pragma once

#include "battle/GameManager.h"
#include "player/MainPlayer.h"
#include "player/items/ClientBody.h"
#include "player/items/ClientPet.h"
#include "player/items/ClientWeapon.h"
#include "player/items/ItemManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Client {

// Rows of the shipped tables.
namespace Shipped {
inline constexpr int RivetGun = 1;
inline constexpr int TwinRepeater = 2;
inline constexpr int Scattergun = 5;
inline constexpr int Bulwark = 22;
inline constexpr int Tempest = 23;
inline constexpr int Spark = 1101;
inline constexpr int Hound = 1201;
inline constexpr int BlueChip = 102;
} // namespace Shipped

// The shipped game. A new one opens with a dialogue, so no monster comes in its first five seconds.
class PlayerTest : public GameTest {
protected:
    static MainPlayer& Me() { return *MainPlayer::Instance(); }

    // Launches, and waits until the machine stands on the field.
    void Play()
    {
        Launch();
        ASSERT_TRUE(RunUntil([] { return Me().IsValid(); }, 2));
    }

    void SaveAndPlayAgain()
    {
        Me().SaveData();
        Play();
    }

    static ClientEquip* Give(int equipId, int level = 1)
    {
        const auto equip = ItemManager::CreateEquip(equipId, level);
        return Me().BagAddEquip(equip) ? equip.get() : nullptr;
    }

    // A chip with just these properties.
    static ClientChip* GiveChip(std::initializer_list<std::pair<PropertyKind, float>> properties = {})
    {
        const auto chip = ClientChip::CreateChip(Shipped::BlueChip);
        chip->ClearProperty();
        for (const auto& [kind, value] : properties)
            chip->AddProperty(kind, value);
        return Me().BagAddChip(chip) ? chip.get() : nullptr;
    }

    static void Kill() { Me().SettleDamage(Me().CurHp(), nullptr); }
};

} // namespace Client
