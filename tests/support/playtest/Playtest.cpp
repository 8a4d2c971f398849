/*
 * Runs the game in this process with a fixed time step, as fast as the frames can be computed. Run
 * launches it, lets one style play until the session ends, and launches it again until the frames
 * are used up or the game is over. The style's turns call Step, which advances the runtime, feeds
 * the watchdog and the chronicle, and ends a session by throwing through the style. The frame
 * count survives restarts and serves as the clock for the limit, the reports and the names of the
 * pictures.
 */
#include "support/playtest/Playtest.h"

#include "app/ComponentTypes.h"
#include "engine/core/Logger.h"
#include "engine/core/text/Format.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "framework/startup/InitManager.h"
#include "player/MainPlayer.h"
#include "player/progress/LevelData.h"
#include "support/playtest/MonkeyStyle.h"
#include "ui/SheetManager.h"

#include <chrono>
#include <cstdlib>
#include <ostream>

#include <malloc.h>

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Client::MainPlayer;
using Engine::Format;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int FramesPerSecond = 30;
constexpr double FrameSeconds = 1.0 / FramesPerSecond;
constexpr int FramesPerMinute = 60 * FramesPerSecond;
constexpr int FramesPerHour = 60 * FramesPerMinute;
// About 0.37 seconds, just past the 0.35 that the scripted player allows for a screen to slide in.
constexpr int FramesToSlideIn = 11;
// On the wall clock, unlike the length of the run, which is counted in frames.
constexpr auto LongestLaunch = 60s;
// An error that comes every frame would bury the rest.
constexpr int MostTroubleShown = 20;

// How long the player stays away, restart by restart: no time, long enough for supplies, and a clock put back.
constexpr std::chrono::minutes Absences[] = {0min, 150min, 1min, -90min, 72h};

// Thrown out of a style's turn when there is no further frame for it.
struct SessionOver {};

// Touches nothing and asks for nothing, so its session ends only by an exception out of the step.
class IdleStyle : public PlayStyle {
public:
    explicit IdleStyle(std::function<void()> step) : m_Step(std::move(step)) {}

    Request TakeTurn() override
    {
        m_Step();
        return Request::None;
    }

private:
    std::function<void()> m_Step;
};

// The game syncs its save every three of its seconds, hundreds of times a wall second: a disk would set the pace.
fs::path FastFolder()
{
    const fs::path memory = "/dev/shm";
    constexpr std::uintmax_t RoomNeeded = 256 << 20;
    std::error_code error;
    // On failure the space is reported as the largest possible number, which would pass the
    // comparison; hence the test of the error as well.
    const bool hasRoom = fs::space(memory, error).available >= RoomNeeded && !error;
    return hasRoom && !std::getenv("TMPDIR") ? memory : fs::temp_directory_path();
}

double HeapMib()
{
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    // The sanitizers bring their own allocator, whose blocks mallinfo2 does not count.
    const std::size_t bytes = __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped separately and missing from the first figure, so both are added.
    const std::size_t bytes = heap.uordblks + heap.hblkhd;
#endif
    return static_cast<double>(bytes) / (1 << 20);
}

std::string NameOf(Client::ISheet& sheet)
{
    return sheet.GetControl()->Name();
}

// Each name brings its own leading space, so a caller appends the result without a separator.
std::string OpenScreens()
{
    std::string names;
    for (Client::ISheet* sheet : Client::SheetManager::OpenSheets())
        names += ' ' + NameOf(*sheet);
    return names;
}

} // namespace

std::string Playtest::Result::ToJson() const
{
    // Doubled braces come out as single ones; the numbered ones are filled in.
    return Format(R"({{"stage": {0}, "deaths": {1}, "stalls": {2}, "errors": {3}, "speed": {4:F1}, )"
                  R"("heap_growth_mib": {5:F2}}})",
                  stage, deaths, stalls, errors, speed, heapGrowthMib);
}

Playtest::Playtest(Options options, std::ostream& out)
    : m_Options(std::move(options)), m_Out(out), m_Folder(FastFolder())
{
    RegisterGameComponents();
    Engine::Logger::SetEcho(Engine::Logger::Echo::Nothing);
    // The handlers capture this. Their connections are declared after the watchdog and the
    // chronicle, and are therefore destroyed before them.
    m_Connections += m_Watchdog.onTrouble.Connect([this](const std::string& trouble) { OnTrouble(trouble); });
    m_Connections += m_Chronicle.onNews.Connect([this](const std::string& news) { Say(news); });
    if (!m_Options.shots.empty())
        fs::create_directories(m_Options.shots);
}

Playtest::Result Playtest::Run()
{
    const Clock::time_point start = Clock::now();
    // Made once, outside the loop, so that what a style remembers lasts across restarts.
    const auto style = MakeStyle();
    Result result;
    try {
        do {
            Launch();
            PlayUntilClosed(*style);
        } while (m_Frames < m_Options.minutes * FramesPerMinute && !Watchdog::IsGameOver());
        if (Watchdog::IsGameOver())
            Say("finished the last stage");
        // Taken while the runtime is alive, as the first figure was; after the close the freed
        // memory would hide any growth. A run shorter than an hour reports 0.
        result.heapGrowthMib = m_HeapAfterFirstHour ? HeapMib() - *m_HeapAfterFirstHour : 0;
    } catch (const std::exception& error) {
        // A failure ends the run but not the report: it is counted as an error and the result is
        // still filled in.
        m_Watchdog.ReportError(error.what());
    }
    // The counts are read after the close, so they include whatever the watchdog reports during
    // it.
    m_Runtime.reset();

    result.stage = m_HighestStage;
    result.deaths = m_Watchdog.Deaths();
    result.stalls = m_Watchdog.Stalls();
    result.errors = m_Watchdog.Errors();
    // 18,000 frames are 600 game seconds; in 20 wall seconds that is a speed of 30. The wall time
    // includes launches, whose frames are not counted.
    result.speed = m_Frames * FrameSeconds / std::chrono::duration<double>(Clock::now() - start).count();
    return result;
}

std::unique_ptr<PlayStyle> Playtest::MakeStyle()
{
    const auto step = [this] { Step(); };
    if (m_Options.style == Style::Eager)
        return std::make_unique<EagerStyle>(step);
    if (m_Options.style == Style::Monkey)
        return std::make_unique<MonkeyStyle>(step, m_Options.seed);
    return std::make_unique<IdleStyle>(step);
}

void Playtest::Launch()
{
    if (m_Runtime) {
        // The seed shifts the start of the cycle: with seed 1 the first restart takes entry (1 +
        // 1) % 5, one minute, and the next one goes back by 90.
        const auto absence = Absences[(m_Options.seed + m_Launches) % std::size(Absences)];
        m_Date = Engine::DateTime::Now() + absence;
        m_Runtime.reset();
        Say(Format("restart after {0} minutes", absence.count()));
    }
    // The launch number goes into the upper half of the seed, so launches differ yet can be
    // repeated: seed 1 gives 1, then 4294967297. The folder stays the same, which carries the save
    // over.
    m_Runtime.emplace(
        Engine::RunSettings{.display = m_Options.shots.empty() ? Engine::Display::None : Engine::Display::Offscreen,
                            .startScene = "Start",
                            .persistentPath = m_Folder.Path(),
                            .seed = m_Options.seed + (static_cast<std::uint64_t>(m_Launches++) << 32),
                            .startDate = m_Date,
                            .language = m_Options.language,
                            .reachability = Engine::Reachability::LocalAreaNetwork});

    const auto isLaunched = [] {
        const auto* init = Framework::InitManager::Existing();
        return init && init->IsInitialize();
    };
    for (const auto deadline = Clock::now() + LongestLaunch; !isLaunched() && !Engine::Application::IsQuitting();) {
        if (Clock::now() > deadline)
            throw std::runtime_error("the game does not start");
        // Not the playtest's own Step: launch frames do not use up the limit, and the watchdog and
        // the chronicle are not attached yet.
        m_Runtime->Step(FrameSeconds);
    }
    // The loop also ends when the game quits, which during a launch counts as a failure.
    if (Engine::Application::IsQuitting())
        throw std::runtime_error("the game does not start: " + Engine::Application::Failure());
    m_Watchdog.Attach();
    m_Chronicle.Attach();
}

void Playtest::PlayUntilClosed(PlayStyle& style)
{
    try {
        auto request = PlayStyle::Request::None;
        while (request == PlayStyle::Request::None)
            request = style.TakeTurn();
        if (request == PlayStyle::Request::Rescue) {
            m_Watchdog.ReportStall("no touch leads out of" + OpenScreens());
            // One more frame takes the picture of the stall, and moves the count on, so that a run
            // whose sessions all end this way still reaches its limit.
            Step();
        }
    } catch (const SessionOver&) {
        // An ordinary quit or a used-up limit leaves no failure text; a crash does, and is passed
        // on to Run as an error.
        if (!Engine::Application::Failure().empty())
            throw std::runtime_error(Engine::Application::Failure());
    }
}

void Playtest::Step()
{
    // Checked before the frame, so a runtime that is quitting is not stepped again. Throwing gets
    // out of a style's waits however deeply they are nested.
    if (Engine::Application::IsQuitting() || m_Frames >= m_Options.minutes * FramesPerMinute || Watchdog::IsGameOver())
        throw SessionOver();
    m_Runtime->Step(FrameSeconds);
    ++m_Frames;
    m_Watchdog.Observe(FrameSeconds);
    m_Chronicle.Observe();
    m_HighestStage = std::max(m_HighestStage, MainPlayer::Instance()->StageId());

    // True once in a run, since restarts do not reset the count.
    if (m_Frames == FramesPerHour)
        m_HeapAfterFirstHour = HeapMib();
    // Often in the first hour, where most happens.
    if (m_Frames % ((m_Frames <= FramesPerHour ? 1 : 30) * FramesPerMinute) == 0)
        ReportProgress();
    if (std::exchange(m_IsTroubleUnshot, false))
        Shoot("trouble");
    if (!m_Options.shots.empty())
        ShootNewScreens();
}

void Playtest::ReportProgress()
{
    const MainPlayer& machine = *MainPlayer::Instance();
    Say(Format("stage {0}, attack {1}, armour {2}, deaths {3}, dead {4:F1}% of the time, {5} objects, heap {6:F2} MiB",
               machine.StageId(), machine.LevelAttack().Level(), machine.LevelArmor().Level(), m_Watchdog.Deaths(),
               100 * m_Watchdog.SecondsDead() / (m_Frames * FrameSeconds), Engine::Scene::ObjectCount(), HeapMib()));
    Shoot(Format("stage-{0}", machine.StageId()));
}

void Playtest::OnTrouble(const std::string& trouble)
{
    // Trouble beyond this is still counted in the result, just no longer printed or pictured.
    if (m_Watchdog.Errors() + m_Watchdog.Stalls() > MostTroubleShown)
        return;
    Say(trouble);
    // Not now: this may be the middle of a frame.
    m_IsTroubleUnshot = true;
}

void Playtest::ShootNewScreens()
{
    // The counts are never reset, so a screen is pictured once per run, in its eleventh frame,
    // even if it was closed in between.
    for (Client::ISheet* sheet : Client::SheetManager::OpenSheets())
        if (++m_FramesOpen[NameOf(*sheet)] == FramesToSlideIn)
            Shoot(NameOf(*sheet));
}

void Playtest::Shoot(const std::string& name)
{
    // The name starts with the game second: frame 5400 gives 000180. Six digits keep the files in
    // order of time.
    if (!m_Options.shots.empty())
        Engine::Graphics::Capture().SavePng(m_Options.shots /
                                            Format("{0:D6}-{1}.png", m_Frames / FramesPerSecond, name));
}

void Playtest::Say(const std::string& line)
{
    // Frame 336,750 is printed as 3:07:05. Ending the line with a flush keeps it readable even if
    // the process dies soon after.
    m_Out << Format("{0}:{1:D2}:{2:D2}  {3}", m_Frames / FramesPerHour, m_Frames / FramesPerMinute % 60,
                    m_Frames / FramesPerSecond % 60, line)
          << std::endl;
}
