#pragma once

#include "support/playtest/PlayStyle.h"
#include "support/playtest/ScriptedPlayer.h"

// Plays well: spends its gold evenly on attack and armour, wears its best finds and sells the rest, fires its special
// ammunition, hammers bosses, and takes every mission, free spin and challenge. It watches a video for a mission's
// better box and to revive, but not for further spins, which have no limit.
class EagerStyle : public PlayStyle {
public:
    explicit EagerStyle(std::function<void()> step) : m_Player(std::move(step)) {}

    Request TakeTurn() override;

private:
    // Each gives true when it found something to do.
    bool Hammer();
    bool SpendGold();
    bool CollectRewards();
    bool SortEquipment();
    bool SortChips();
    bool ChooseAmmunition();
    bool TakeChallenge();

    ScriptedPlayer m_Player;
    // After an attempt at a challenge, it wants a higher attack level before the next.
    int m_LevelForChallenge = 0;
};
