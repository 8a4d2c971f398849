#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/core/Files.h"
#include "engine/services/Device.h"
#include "framework/BusListener.h"
#include "framework/startup/AppView.h"
#include "framework/startup/ExtractFile.h"
#include "framework/startup/InitManager.h"
#include "framework/startup/UISheetLoading.h"
#include "framework/tables/items/EquipReference.h"
#include "framework/tables/rules/LotteryReference.h"
#include "framework/util/UtilScene.h"
#include "player/MainPlayer.h"
#include "player/save/SerializeReader.h"
#include "player/save/SerializeWriter.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;
namespace Files = Engine::Files;
using namespace Framework;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Starts as a player does, with nothing prepared.
class StartUp : public GameTest {
protected:
    void Begin()
    {
        m_Settings.startScene = "Start";
        Restart();
        Step();
    }

    static bool IsLaunched() { return InitManager::Instance().IsInitialize(); }

    template <class T>
    static T& OnLoadingScreen(std::string_view path)
    {
        return *Util::Get<T>(&UISheetLoading::OpenSheet(), path);
    }
};

TEST_F(StartUp, TheFirstStartCopiesThePackageBehindTheLoadingScreenAndTheSecondCopiesNothing)
{
    Begin();
    ASSERT_TRUE(UISheetLoading::IsOpen());
    EXPECT_THAT(OnLoadingScreen<Engine::Text>("tips").GetText(), HasSubstr("Unzipping the file"));
    EXPECT_FALSE(OnLoadingScreen<Engine::Image>("total").GetSceneObject()->ActiveSelf());
    ASSERT_TRUE(RunUntil([] { return OnLoadingScreen<Engine::Text>("current/percent").GetText() == "100%"; }));
    ASSERT_TRUE(RunUntil(IsLaunched));
    EXPECT_FALSE(UISheetLoading::IsOpen());
    EXPECT_NE(Client::MainPlayer::Instance(), nullptr);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 30);
    EXPECT_THAT(UpdateFile::CalcCanDownloadFiles(DataFolder(), Files::Read(DataFolder() / "files.txt"), true),
                testing::IsEmpty());
    const std::string englishName = Client::EquipReference::GetMinReference()->Name;

    Files::Write(DataFolder() / "marker", "");
    m_Settings.language = Engine::SystemLanguage::ChineseTraditional;
    Begin();
    EXPECT_TRUE(IsLaunched());
    EXPECT_TRUE(fs::exists(DataFolder() / "marker"));
    EXPECT_GT(Client::LotteryReference::Count(), 0);
    EXPECT_NE(Client::EquipReference::GetMinReference()->Name, englishName);
}

TEST_F(StartUp, AnInterruptedCopyIsRedoneAndSoIsThatOfAnotherVersion)
{
    Begin();
    Step(5);
    Begin();
    EXPECT_TRUE(UISheetLoading::IsOpen());
    ASSERT_TRUE(RunUntil(IsLaunched));

    Files::Write(DataFolder() / "stale", "");
    m_Settings.version = "next";
    Begin();
    EXPECT_TRUE(UISheetLoading::IsOpen());
    EXPECT_FALSE(fs::exists(DataFolder() / "stale"));
}

TEST_F(StartUp, FilesThatWereLostOrDamagedAfterTheCopyArePutBack)
{
    Begin();
    ASSERT_TRUE(RunUntil(IsLaunched));
    const fs::path table = DataFolder() / "english_reference/role.txt";
    const std::string rows = Files::Read(table);
    Files::Write(table, std::string(rows.size(), '\0'));
    fs::remove_all(DataFolder() / "game_quorra/prefab");

    Begin();
    EXPECT_TRUE(IsLaunched());
    EXPECT_EQ(Files::Read(table), rows);
    EXPECT_TRUE(fs::exists(DataFolder() / "game_quorra/prefab/role.vbund"));
}

TEST_F(StartUp, ABadTableEndsTheStartNamingThePlace)
{
    ReplaceTable("box.txt", "1 fine 0,1,1,1 1 a|b 0 \n 2 broken 0,1,x,1 1 a|b 0");
    EXPECT_FALSE(TryLaunch());
    EXPECT_THAT(Engine::Application::Failure(), HasSubstr("english_reference/box.txt, line 3, column 3"));
}

TEST_F(StartUp, ADamagedRecordEndsTheStartAndIsNotOverwritten)
{
    Launch();
    Client::SerializeWriter writer(Client::DataVersion::Version1, 1);
    for (int i = 0; i < 100; ++i)
        writer.WriteInt(-1);

    EXPECT_FALSE(TryLaunch());
    EXPECT_THAT(Engine::Application::Failure(), HasSubstr("The saved game cannot be read"));
    Restart();
    EXPECT_EQ(Client::SerializeReader(1).ReadInt(), -1);
}

// A package of a few small files, copied in an empty scene.
class Copy : public EngineTest {
protected:
    Copy() { m_Settings.dataPath = m_Package.Path(); }

    void Pack(const std::string& name, std::string_view bytes) const
    {
        Files::Write(m_Package.Path() / "StreamingAssets" / name, bytes);
    }

    bool RunCopy()
    {
        const auto hasEnded = std::make_shared<bool>();
        ExtractFile::StartExtractResource("token", [hasEnded] { *hasEnded = true; });
        RunFor(1);
        return *hasEnded;
    }

    TemporaryFolder m_Package;
    const fs::path m_Data = m_Folder.Path() / "framework";
};

TEST_F(Copy, ReportsEveryLineAndLeavesOutWhatIsMissingOrOutside)
{
    Pack("a/one", "1");
    Pack("two", "2");
    Pack("../escape", "3");
    Pack("files.txt", "a/one|x|1\r\nmissing|x|1\r\n../escape|x|1\r\ntwo\r\n");
    auto& view = BusListener::Create(AppView::MessageList());

    EXPECT_TRUE(RunCopy());
    EXPECT_THAT(view.heard, ElementsAre("UpdateExtract 正在解包文件:>a/one|0.25", HasSubstr("missing|0.5"),
                                        HasSubstr("|0.75"), HasSubstr("two|1"), "UpdateExtractEnd 解包完成!!!"));
    EXPECT_EQ(Files::Read(m_Data / "a/one") + Files::Read(m_Data / "two"), "12");
    EXPECT_TRUE(fs::exists(m_Data / "files.txt"));
    EXPECT_FALSE(fs::exists(m_Folder.Path() / "escape"));
    EXPECT_EQ(TakeErrors("missing"), 1);
    EXPECT_EQ(TakeErrors("Refused"), 1);
}

TEST_F(Copy, AFileThatCannotBeWrittenLeavesTheCopyUnfinished)
{
    Pack("one", "1");
    Pack("a/two", "2");
    Pack("files.txt", "one\na/two");
    ExtractFile::StartExtractResource("token", [] { FAIL() << "launched"; });
    Files::Write(m_Data / "a", "a file where the folder must go");
    RunFor(1);

    EXPECT_THAT(Engine::Application::Failure(), HasSubstr("framework/a"));
    EXPECT_FALSE(fs::exists(m_Data / "files.txt"));
}

TEST_F(Copy, APackageWithoutAListEndsTheStart)
{
    EXPECT_FALSE(RunCopy());
    EXPECT_THAT(Engine::Application::Failure(), HasSubstr("files.txt"));
}

} // namespace
