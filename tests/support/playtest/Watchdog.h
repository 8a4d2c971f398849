#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <string>

namespace Engine {
struct LogEntry;
}

// Watches a game for stalls, errors and deaths, across restarts.
class Watchdog {
public:
    // So long may a living machine go without dealing damage or changing stage, and a dead one without reviving.
    static constexpr double PatienceSeconds = 5 * 60;

    // Whether the last stage has been finished, after which nothing more happens.
    static bool IsGameOver();

    Watchdog();

    // After every launch.
    void Attach();
    // After every frame, with its length.
    void Observe(double seconds);
    void ReportStall(const std::string& what);
    void ReportError(const std::string& what);

    int Stalls() const { return m_Stalls; }
    // Logged errors and exceptions, and assets that were asked for and are not there.
    int Errors() const { return m_Errors; }
    int Deaths() const { return m_Deaths; }
    double SecondsDead() const { return m_SecondsDead; }

    Engine::Event<const std::string&> onTrouble;

private:
    void OnLogEntry(const Engine::LogEntry& entry);

    int m_Stalls = 0;
    int m_Errors = 0;
    int m_Deaths = 0;
    double m_SecondsDead = 0;

    double m_SecondsIdle = 0;
    double m_SecondsSinceDeath = 0;
    int m_StageId = 0;
    std::int64_t m_MonsterHp = 0;
    bool m_HasStruck = false;

    Engine::Connection m_LogConnection;
    Engine::Connections m_GameConnections;
};
