#pragma once

#include "engine/core/Event.h"

#include <set>
#include <string>

// Tells of everything that the player meets or achieves for the first time: the measure of the game's pace.
class Chronicle {
public:
    // After every launch.
    void Attach();
    // After every frame.
    void Observe();

    Engine::Event<const std::string&> onNews;

private:
    void Note(const std::string& news);

    std::set<std::string> m_Told;
    std::set<int> m_MonstersMet;
    Engine::Connections m_Connections;
};
