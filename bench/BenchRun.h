#pragma once

#include "engine/Runtime.h"

#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

// A run of the engine with the packaged content, a start scene or none, and a persistent folder of its own.
class BenchRun {
public:
    static constexpr double FrameSeconds = 1.0 / 30;

    explicit BenchRun(Engine::Display display = Engine::Display::None, std::string startScene = {})
        : m_Folder(std::filesystem::temp_directory_path() / ("ironstride-bench-" + std::to_string(getpid())))
    {
        m_Runtime.emplace(Engine::RunSettings{
            .display = display, .startScene = std::move(startScene), .persistentPath = m_Folder, .seed = 1});
    }

    ~BenchRun()
    {
        m_Runtime.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

    void Step() { m_Runtime->Step(FrameSeconds); }

private:
    std::filesystem::path m_Folder;
    std::optional<Engine::Runtime> m_Runtime;
};
