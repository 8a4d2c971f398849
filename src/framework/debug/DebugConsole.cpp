/*
 * Collects log entries into one page per type and draws them in a window over the game. A
 * subscription made on enable feeds the pages and the text log, whether or not the window is
 * visible. Update watches for the long press that toggles the window, and OnGui draws the chosen
 * log page or the page of tools. Pages are bounded, so old entries give way to new ones.
 */
#include "framework/debug/DebugConsole.h"

#include "engine/backend/Input.h"
#include "engine/backend/Screen.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/render/ImmediateGui.h"
#include "engine/scene/Fields.h"
#include "engine/services/Device.h"
#include "engine/services/Preferences.h"
#include "framework/Log.h"
#include "framework/debug/TxtLog.h"

namespace Framework {

namespace ImmediateGui = Engine::ImmediateGui;
using Engine::LogType;

namespace {

constexpr int WND_ID = 5173;
// Pixels between the window and the edges of the screen.
constexpr float EDGE_X = 0;
constexpr float EDGE_Y = 0;
// Whether a page keeps its newest entry in view.
constexpr bool EnableScrollLast = false;
constexpr float TabHeight = 40;
constexpr Vector2 ToolButtonSize{200, 60};
constexpr int DroppedAtOnce = 20; // entries, from a full page

// The log types in their order, and the page of tools.
const std::array<std::string, 6> ToggleTypeNames{"Error", "Assert", "Warning", "Log", "Exception", "Other"};

Engine::RunLocal<Engine::Ref<DebugConsole>> s_Instance;

bool IsGestureHeld()
{
    using namespace Engine;
    return Device::IsMobile() ? Input::Touches().size() >= 2
                              : Input::IsButtonHeld(MouseButton::Left) && Input::IsButtonHeld(MouseButton::Right);
}

} // namespace

DebugConsole* DebugConsole::Instance()
{
    return *s_Instance;
}

bool DebugConsole::IsOk()
{
    return Instance() && Instance()->Visible;
}

const std::deque<std::string>& DebugConsole::Entries(LogType type) const
{
    // A type without a page makes at() throw std::out_of_range.
    return m_LogList.at(static_cast<int>(type)).entries;
}

void DebugConsole::DescribeFields(Engine::FieldList& fields)
{
    fields("Visible", Visible);
}

void DebugConsole::Awake()
{
    *s_Instance = this;
}

void DebugConsole::OnEnable()
{
    // The callback holds this object's address, so OnDisable has to disconnect it. Entries logged
    // while disabled are not recorded.
    m_LogConnection = Engine::Logger::OnMessage().Connect([this](const Engine::LogEntry& entry) { OnLog(entry); });
}

void DebugConsole::Update()
{
    if (!IsGestureHeld()) {
        // Letting go at any moment restarts the count, so only an unbroken press of 6 seconds
        // toggles.
        m_PressCountDown = PressDuration;
        return;
    }
    m_PressCountDown -= Engine::Time::DeltaTime();
    if (m_PressCountDown <= 0) {
        Visible = !Visible;
        // Restarted here too, so holding on for 12 seconds shows the window and hides it again.
        m_PressCountDown = PressDuration;
    }
}

void DebugConsole::OnGui()
{
    if (!Visible)
        return;
    constexpr Vector2 Edge{EDGE_X, EDGE_Y};
    ImmediateGui::Window(WND_ID, Engine::Rect::FromCorners(Edge, Engine::Screen::Size() - Edge), [this] {
        m_CurrentChoose = ImmediateGui::Toolbar(m_CurrentChoose, ToggleTypeNames, TabHeight);
        // Toolbar positions 0 to 4 are log pages and position 5 is the tools, so the names and
        // LogPageCount must change together.
        if (m_CurrentChoose < LogPageCount)
            DrawLog(m_LogList.at(m_CurrentChoose));
        else
            DrawTools();
    });
}

void DebugConsole::OnLog(const Engine::LogEntry& entry)
{
    // A trace becomes an entry of its own, except for Log and Assert. The test looks at the
    // entry's type and not at the page, so an exception with a trace adds two entries to the
    // Exception page and two to the Log page.
    const auto addTo = [&](LogType page) {
        Add(page, entry.text);
        if (!entry.trace.empty() && entry.type != LogType::Log && entry.type != LogType::Assert)
            Add(page, entry.trace);
    };
    addTo(entry.type);
    if (entry.type == LogType::Exception)
        addTo(LogType::Log);

    const std::string& typeName = ToggleTypeNames.at(static_cast<int>(entry.type));
    TxtLog::Show("{0}:{1}", typeName, entry.text);
    TxtLog::Show("{0}:{1}", typeName, entry.trace);
}

void DebugConsole::Add(LogType page, const std::string& text)
{
    auto& entries = m_LogList.at(static_cast<int>(page)).entries;
    // Trimming in blocks makes it rare: at 200 entries the oldest 20 go, the new one makes 181,
    // and the next trim comes 20 additions later.
    if (entries.size() >= MAX_LOG)
        entries.erase(entries.begin(), entries.begin() + DroppedAtOnce);
    entries.push_back(text);
}

void DebugConsole::DrawTools()
{
    // This clears every saved preference, including the sound and music switches, and not only
    // data of the console.
    if (ImmediateGui::Button("清空缓存", ToolButtonSize))
        Engine::Preferences::DeleteAll();
    if (ImmediateGui::Button("清空日志", ToolButtonSize))
        for (Page& page : m_LogList)
            page.entries.clear();
    // The label shows the present state, and pressing it flips that. The switch covers what is
    // written through Log; messages sent straight to the engine's logger still arrive.
    if (ImmediateGui::Button(Log::Enable() ? "开" : "关", ToolButtonSize))
        Log::SetEnable(!Log::Enable());
}

void DebugConsole::DrawLog(Page& page)
{
    if (EnableScrollLast)
        page.scrollPos.y = std::numeric_limits<float>::max();
    // A copy, because drawing may log.
    ImmediateGui::ScrollView(page.scrollPos, [entries = page.entries] {
        for (const std::string& entry : entries)
            ImmediateGui::Label(entry);
    });
}

} // namespace Framework
