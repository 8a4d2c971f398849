/*
 * Brings the game up to different depths: a full launch, the tables alone, the scene alone, or
 * both. All these go through StartRun, which restarts the engine and then rebuilds the data folder
 * from links to the package, with replaced tables written over them. Other helpers turn short text
 * into table files, add a model made of frames, and read back stored preference records.
 */
#include "support/GameTest.h"

#include "app/ComponentTypes.h"
#include "engine/core/Files.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Strings.h"
#include "engine/scene/Template.h"
#include "engine/services/Device.h"
#include "engine/services/Preferences.h"
#include "framework/resources/ResourceManager.h"
#include "framework/startup/Halvek.h"
#include "framework/startup/InitManager.h"
#include "framework/startup/Main.h"
#include "framework/tables/CArchiveReader.h"
#include "framework/tables/battle/ModelReference.h"
#include "framework/util/Util.h"
#include "pack/Package.h"
#include "pack/art/Picture.h"

#include <iomanip>
#include <sstream>

namespace fs = std::filesystem;
using Framework::InitManager;

GameTest::GameTest()
{
    RegisterGameComponents();
}

void GameTest::Launch()
{
    // Thrown, so that the test does not go on without a game.
    if (!TryLaunch())
        throw std::runtime_error("The launch failed: " + Engine::Application::Failure());
}

bool GameTest::TryLaunch()
{
    StartRun("Start");
    const auto hasFailed = [] { return !Engine::Application::Failure().empty(); };
    const auto isLaunched = [] { return InitManager::Existing() && InitManager::Existing()->IsInitialize(); };
    // Ends early on success or failure; after a second of game time without either, the result is
    // false.
    RunUntil([&] { return isLaunched() || hasFailed(); }, 1);
    return isLaunched() && !hasFailed();
}

void GameTest::LoadData()
{
    StartRun({});
    Framework::ResourceManager::Instance().Initialize();
    Client::Halvek::PreloadReference();
}

void GameTest::LoadDataAndScene()
{
    LoadSceneWithoutTables();
    Client::Halvek::PreloadReference();
}

void GameTest::LoadSceneWithoutTables()
{
    StartRun({});
    Framework::ResourceManager::Instance().Initialize();
    auto* scene = Engine::Instantiate(Engine::ResolveAsset<Engine::Template>("builtin/Start")->Root());
    // Switched off before a frame runs, so that Main does not start the game from this scene.
    scene->GetComponentInChildren<Main>()->SetEnabled(false);
    // Iterates over a copy, because SetParent changes the list of children. Once moved to the top
    // level, they survive the destruction of the scene's root.
    for (Engine::Transform* child : std::vector(scene->GetTransform()->Children()))
        child->SetParent(nullptr);
    Engine::Destroy(scene);
    Step();
}

void GameTest::ReplaceTable(const std::string& fileName, std::string_view rows)
{
    // Nothing is written yet: the text reaches the data folder with the next StartRun, so this has
    // to come before the launch or load.
    m_Tables[fileName] = TableText(rows);
}

// Cells are split at white space and quotes keep a cell together: 1 "two words" becomes 1, a tab,
// two words and a line break. Blank rows vanish, and the last tab of a row becomes its line break.
std::string GameTest::TableText(std::string_view rows)
{
    std::string text = "Id\n";
    for (const std::string& row : Engine::Split(rows, '\n')) {
        std::istringstream cells(row);
        std::string line;
        for (std::string cell; cells >> std::quoted(cell);)
            line += cell + '\t';
        if (!line.empty()) {
            line.back() = '\n';
            text += line;
        }
    }
    return text;
}

fs::path GameTest::DataFolder() const
{
    return Framework::Util::DataPath();
}

// Four clips of two frames give eight sprites, idle_0 to die_1, that share one page. It needs a
// started run, and the next StartRun deletes the bundle again.
void GameTest::AddFrameModel(int modelId, const std::string& atlas, int side) const
{
    constexpr int FramesAClip = 2;
    Pack::FileMap entries{{"page0.png", Pack::Picture(side, side).ToPng()}};
    for (const char* clip : {"idle", "walk", "attack", "die"})
        for (int frame = 0; frame < FramesAClip; ++frame)
            entries[Engine::Format("{0}_{1}.sprite", clip, frame)] = R"({"texture": "page0"})";
    Engine::Files::Replace(DataFolder() / "game_quorra/atlas" / (atlas + ".vbund"), Pack::Zip(entries));

    Client::ModelReference row;
    row.Id = modelId;
    row.Name = atlas;
    row.Kind = Client::ModelKind::FrameAnimation;
    row.IdleAnimName = "idle";
    row.MoveAnimName = "walk";
    row.AttackAnimName = "attack";
    row.DieAnimName = "die";
    row.IdleAnimSpeed = row.MoveAnimSpeed = row.AttackAnimSpeed = row.DieAnimSpeed = 1;
    Client::ModelReference::AddReference(std::move(row));
}

std::string GameTest::RecordKey(int number)
{
    return "Version1G1D" + std::to_string(number);
}

std::vector<std::string> GameTest::StoredEntries(int first)
{
    namespace Preferences = Engine::Preferences;
    std::vector<std::string> values;
    // Stops at the first number without a key, so records after a gap are not listed.
    for (int n = first; Preferences::HasKey(RecordKey(n)); ++n)
        values.push_back(Engine::Format("{0} {1} {2}", Preferences::GetInt(RecordKey(n)),
                                        Preferences::GetFloat(RecordKey(n)), Preferences::GetString(RecordKey(n))));
    return values;
}

void GameTest::StartRun(std::string scene)
{
    m_Settings.startScene = std::move(scene);
    Restart();
    PrepareDataFolder();
}

void GameTest::PrepareDataFolder() const
{
    const fs::path package = Engine::Device::StreamingAssetsPath();
    // This removes the links themselves, not the packaged files they point to.
    fs::remove_all(DataFolder());
    fs::create_directories(DataFolder());
    for (const auto& entry : fs::recursive_directory_iterator(package)) {
        // A file at a/b under the package gets its link at a/b under the data folder. Folders are
        // visited before their contents, so the parent exists by then.
        const fs::path link = DataFolder() / entry.path().lexically_relative(package);
        if (entry.is_directory())
            fs::create_directories(link);
        else
            fs::create_symlink(fs::absolute(entry.path()), link);
    }
    for (const auto& [fileName, text] : m_Tables)
        for (const auto language : {Client::GameLanguage::Chinese, Client::GameLanguage::English})
            Engine::Files::Replace(DataFolder() / Client::CArchiveReader::RelativePath(language, fileName), text);
    // With the package's list, a launch would take the replaced tables for damaged ones.
    Engine::Files::Replace(DataFolder() / "files.txt", "");
    Engine::Preferences::SetString(InitManager::VERSION_NAME, Engine::Device::Version());
}
