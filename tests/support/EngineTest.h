#pragma once

#include "engine/Runtime.h"
#include "engine/core/Logger.h"
#include "support/TemporaryFolder.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// A running engine without a window: an empty scene, the packaged content, a fixed seed and date, English, and a
// persistent folder of its own. The test fails on any logged error or exception that it has not taken.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 30;

    EngineTest();

    void SetUp() override;
    void TearDown() override;

    // Ends the run, if there is one, and starts another from `m_Settings` on the same persistent folder.
    void Restart();
    void Stop();
    // Ends the run as a kill would: no hook of its end runs, and the store holds only what its last flush wrote.
    void KillProcess();

    void Step(int frames = 1);
    void RunFor(double seconds);
    // False when the time ran out first.
    bool RunUntil(const std::function<bool()>& isDone, double limitSeconds = 60);
    // The same for servers and other threads, which run in real time.
    bool WaitFor(const std::function<bool()>& isDone);

    // How many errors and exceptions containing `text` were logged; they no longer fail the test.
    int TakeErrors(std::string_view text);
    // Whether an entry of any level contains `text`.
    bool WasLogged(std::string_view text) const;

    TemporaryFolder m_Folder;
    // Change it in a fixture's constructor, or before `Restart`.
    Engine::RunSettings m_Settings;

private:
    std::vector<Engine::LogEntry> m_Log;
    Engine::Connection m_LogConnection;
    std::unique_ptr<Engine::Runtime> m_Runtime;
};
