#pragma once

#include "engine/core/Logger.h"
#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <deque>
#include <string>

namespace Framework {

// The log on the screen, a page for each type of entry. Hold two fingers or both mouse buttons down to show or hide it.
class DebugConsole : public Engine::Behaviour {
public:
    static constexpr float PressDuration = 6; // seconds
    static constexpr std::size_t MAX_LOG = 200;

    // Null when no scene holds one.
    static DebugConsole* Instance();
    // Whether one is showing.
    static bool IsOk();

    const std::deque<std::string>& Entries(Engine::LogType type) const;

    void DescribeFields(Engine::FieldList& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { m_LogConnection.Disconnect(); }
    void Update() override;
    void OnGui() override;

    bool Visible = false;

private:
    struct Page {
        std::deque<std::string> entries;
        Vector2 scrollPos{0, 1};
    };

    static constexpr int LogPageCount = 5;

    void OnLog(const Engine::LogEntry& entry);
    void Add(Engine::LogType page, const std::string& text);
    void DrawTools();
    void DrawLog(Page& page);

    std::array<Page, LogPageCount> m_LogList;
    int m_CurrentChoose = 0;
    float m_PressCountDown = PressDuration;
    Engine::Connection m_LogConnection;
};

} // namespace Framework
