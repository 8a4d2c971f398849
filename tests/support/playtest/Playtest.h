#pragma once

#include "engine/Runtime.h"
#include "support/TemporaryFolder.h"
#include "support/playtest/Chronicle.h"
#include "support/playtest/PlayStyle.h"
#include "support/playtest/Watchdog.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>

// Plays the shipped game from its very first start, without a window, as fast as it will go. See docs/playtest.md.
class Playtest {
public:
    enum class Style { Idle, Eager, Monkey };

    struct Options {
        double minutes = 10;
        std::uint64_t seed = 1;
        Style style = Style::Idle;
        Engine::SystemLanguage language = Engine::SystemLanguage::English;
        std::filesystem::path shots; // no pictures when empty
    };

    struct Result {
        int stage = 0; // the highest reached
        int deaths = 0;
        int stalls = 0;
        int errors = 0;
        double speed = 0;         // game seconds per wall second
        double heapGrowthMib = 0; // from the end of the first game hour

        std::string ToJson() const;
    };

    // Progress, news and trouble go to `out`, a line each.
    Playtest(Options options, std::ostream& out);
    Result Run();

private:
    std::unique_ptr<PlayStyle> MakeStyle();
    void Launch();
    void PlayUntilClosed(PlayStyle& style);
    void Step();
    void ReportProgress();
    void OnTrouble(const std::string& trouble);
    void ShootNewScreens();
    void Shoot(const std::string& name);
    void Say(const std::string& line);

    Options m_Options;
    std::ostream& m_Out;
    TemporaryFolder m_Folder;
    Watchdog m_Watchdog;
    Chronicle m_Chronicle;
    Engine::Connections m_Connections;

    std::int64_t m_Frames = 0;
    Engine::DateTime m_Date{2026, 6, 1, 12};
    int m_Launches = 0;
    int m_HighestStage = 0;
    std::optional<double> m_HeapAfterFirstHour;
    std::map<std::string, int> m_FramesOpen; // by screen
    bool m_IsTroubleUnshot = false;

    std::optional<Engine::Runtime> m_Runtime;
};
