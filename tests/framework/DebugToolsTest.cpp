/*
 * Checks the on-screen console, the log file and the frame rate box by driving the engine with
 * logged messages, injected mouse buttons and captured frames. Settings such as the platform and
 * the display are changed first and followed by Restart, and the console is created after that, so
 * that each test sees the engine run under its own settings.
 */
#include "engine/backend/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "framework/Log.h"
#include "framework/debug/DebugConsole.h"
#include "framework/debug/FPS.h"
#include "framework/util/Util.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Framework;
using namespace testing;
using Engine::LogType;

namespace {

class DebugTools : public EngineTest {
protected:
    static DebugConsole& CreateConsole()
    {
        return *Engine::SceneObject::Create("console")->AddComponent<DebugConsole>();
    }

    static void SetBothButtons(Engine::PointerInput::Kind kind)
    {
        for (const auto button : {Engine::MouseButton::Left, Engine::MouseButton::Right})
            Engine::Input::Inject(Engine::PointerInput{.kind = kind, .button = button});
    }
};

TEST_F(DebugTools, TheConsoleSortsEntriesAndDropsTheOldest)
{
    const auto& console = CreateConsole();
    Engine::Logger::Exception(std::runtime_error("broken"), "here");
    EXPECT_THAT(console.Entries(LogType::Exception), ElementsAre("broken", "here"));
    // Plain logs and exceptions share one list, while warnings have their own.
    EXPECT_EQ(console.Entries(LogType::Log), console.Entries(LogType::Exception));
    TakeErrors("broken");

    for (int i = 0; i <= 200; ++i)
        Log::ShowWarning("{0}", i);
    Log::SetEnable(false);
    Log::ShowWarning("unheard");
    // The numbers 0 to 200 make 201 warnings. With the oldest twenty dropped, 20 to 200 remain,
    // which is 181, and the warning sent while logging was off is not among them.
    EXPECT_THAT(console.Entries(LogType::Warning), SizeIs(181));
    EXPECT_EQ(console.Entries(LogType::Warning).front(), "20");

    Restart();
    EXPECT_TRUE(Log::Enable());
}

TEST_F(DebugTools, OnlyAnUnbrokenHoldOfSixSecondsShowsTheConsole)
{
    CreateConsole();
    // The two holds of 5.9 seconds would pass six seconds if they were added up, so the release
    // between them has to start the count again. IsOk is asked before each hold, which shows that
    // neither of the short ones was enough.
    for (const double seconds : {5.9, 5.9, 6.1}) {
        EXPECT_FALSE(DebugConsole::IsOk());
        SetBothButtons(Engine::PointerInput::Kind::Down);
        RunFor(seconds);
        SetBothButtons(Engine::PointerInput::Kind::Up);
        Step();
    }
    EXPECT_TRUE(DebugConsole::IsOk());
}

TEST_F(DebugTools, TheEditorKeepsALogFile)
{
    // The log folder is made beside the data folder, so the data folder goes one level down to
    // keep both inside m_Folder.
    std::filesystem::create_directory(m_Folder.Path() / "data");
    m_Settings.dataPath = m_Folder.Path() / "data";
    m_Settings.platform = Engine::Platform::LinuxEditor;
    Restart();
    CreateConsole();
    Log::Show("hello");
    EXPECT_EQ(Util::ReadFile(m_Folder.Path() / "log/20260601_120000.txt"), "Log:hello\nLog:\n");
}

TEST_F(DebugTools, TheConsoleAndTheFrameRateBoxDraw)
{
    m_Settings.display = Engine::Display::Offscreen;
    Restart();
    const auto capture = [this] {
        // A new window takes a drawn frame to find its size.
        Engine::Graphics::Capture();
        Step();
        return Engine::Graphics::Capture();
    };
    auto& console = CreateConsole();
    const auto hidden = capture();
    console.Visible = true;
    const auto empty = capture();
    // Each picture differs from the one before by a single change, so a difference in pixels can
    // be put down to the console, the entry or the box in turn.
    EXPECT_FALSE(empty.pixels == hidden.pixels);

    Log::ShowError("An entry, 一条记录");
    TakeErrors("An entry");
    const auto withEntry = capture();
    EXPECT_FALSE(withEntry.pixels == empty.pixels);

    FPS::CreateInstance();
    RunFor(1);
    EXPECT_NEAR(FPS::Instance()->Average(), 30, 0.01);
    EXPECT_FALSE(capture().pixels == withEntry.pixels);
}

} // namespace
