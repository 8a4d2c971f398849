/*
 * Plays the start of the game from an unprepared data folder to the launch, and what happens when
 * files, tables or saved games are damaged. StartUp uses the real package and the loading screen.
 * Copy replaces the package with a few small files and runs the copying alone, and Repair starts
 * from such a finished copy and runs the check of a later start. They share one rule: files.txt in
 * the data folder marks a finished copy, and a failed start shows in Application::Failure.
 */
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/core/Files.h"
#include "engine/core/text/Format.h"
#include "engine/services/Ciphers.h"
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

#include <cstring>
#include <fstream>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace fs = std::filesystem;
namespace Files = Engine::Files;
using namespace Framework;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Starts as a player does, with nothing prepared.
class StartUp : public GameTest {
protected:
    // Restarts in the start scene and runs one frame. The data folder is kept, so a further call
    // in the same test plays a later start.
    void Begin()
    {
        m_Settings.startScene = "Start";
        Restart();
        Step();
    }

    static bool IsLaunched() { return InitManager::Instance().IsInitialize(); }

    // The path is looked up below the loading sheet and dereferenced at once, so it has to name an
    // existing object with that component.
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
    // Compared with its own list, the copied folder has nothing left to fetch.
    EXPECT_THAT(UpdateFile::CalcCanDownloadFiles(DataFolder(), Files::Read(DataFolder() / "files.txt"), true),
                testing::IsEmpty());
    const std::string englishName = Client::EquipReference::GetMinReference()->Name;

    // A new copy would clear the folder and this file with it, so its survival shows that nothing
    // was copied.
    Files::Write(DataFolder() / "marker", "");
    m_Settings.language = Engine::SystemLanguage::ChineseTraditional;
    Begin();
    // A single frame is enough when there is nothing to copy.
    EXPECT_TRUE(IsLaunched());
    EXPECT_TRUE(fs::exists(DataFolder() / "marker"));
    EXPECT_GT(Client::LotteryReference::Count(), 0);
    EXPECT_NE(Client::EquipReference::GetMinReference()->Name, englishName);
}

TEST_F(StartUp, AnInterruptedCopyIsRedoneAndSoIsThatOfAnotherVersion)
{
    Begin();
    // Five frames let the copy begin but not finish before the next start cuts it off.
    Step(5);
    Begin();
    EXPECT_TRUE(UISheetLoading::IsOpen());
    ASSERT_TRUE(RunUntil(IsLaunched));

    Files::Write(DataFolder() / "stale", "");
    // Another version makes the finished copy count as out of date, and the file that is not in
    // the package has to disappear.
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
    // The size stays the same, so a check that looks at sizes alone would miss this.
    Files::Write(table, std::string(rows.size(), '\0'));
    fs::remove_all(DataFolder() / "game_quorra/prefab");

    Begin();
    // The files are put back within the first frame and without a full copy.
    EXPECT_TRUE(IsLaunched());
    EXPECT_EQ(Files::Read(table), rows);
    EXPECT_TRUE(fs::exists(DataFolder() / "game_quorra/prefab/role.vbund"));
}

TEST_F(StartUp, ABadTableEndsTheStartNamingThePlace)
{
    // The x stands where a number belongs, and the message has to lead to it by file, line and
    // column.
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
    // The record still starts with the -1 written above, so neither the failed start nor the
    // restart saved over it.
    EXPECT_EQ(Client::SerializeReader(1).ReadInt(), -1);
}

// A package of a few small files, copied in an empty scene.
class Copy : public EngineTest {
protected:
    // GoogleTest runs the constructor before SetUp, so the path is already set when the engine is
    // prepared.
    Copy() { m_Settings.dataPath = m_Package.Path(); }

    void Pack(const std::string& name, std::string_view bytes) const
    {
        Files::Write(m_Package.Path() / "StreamingAssets" / name, bytes);
    }

    bool RunCopy()
    {
        // The callback shares ownership of the flag, so it may run or be dropped after this
        // function has returned. The flag starts as false and stays so when the copy fails.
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
    // The lines end in different ways, the last has no hash or size, and x is the hash of no file,
    // yet "a/one" and "two" are copied.
    Pack("files.txt", "a/one|x|1\r\nmissing|x|1\r\n../escape|x|1\r\ntwo\r\n");
    auto& view = BusListener::Create(AppView::MessageList());

    EXPECT_TRUE(RunCopy());
    // Every line of the list counts for a quarter, also those that are missing or refused, so the
    // progress still reaches 1.
    EXPECT_THAT(view.heard, ElementsAre("UpdateExtract 正在解包文件:>a/one|0.25", HasSubstr("missing|0.5"),
                                        HasSubstr("|0.75"), HasSubstr("two|1"), "UpdateExtractEnd 解包完成!!!"));
    EXPECT_EQ(Files::Read(m_Data / "a/one") + Files::Read(m_Data / "two"), "12");
    EXPECT_TRUE(fs::exists(m_Data / "files.txt"));
    // From the data folder, "../escape" would end up here.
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
    // A plain file takes the name of the folder that "a/two" needs, so the second file cannot be
    // written.
    Files::Write(m_Data / "a", "a file where the folder must go");
    RunFor(1);

    EXPECT_THAT(Engine::Application::Failure(), HasSubstr("framework/a"));
    // Without the list in the data folder, the next start does not take the copy for a finished
    // one.
    EXPECT_FALSE(fs::exists(m_Data / "files.txt"));
}

TEST_F(Copy, APackageWithoutAListEndsTheStart)
{
    EXPECT_FALSE(RunCopy());
    EXPECT_THAT(Engine::Application::Failure(), HasSubstr("files.txt"));
}

// A copied package of three files, checked again as a later start does.
class Repair : public Copy {
protected:
    static constexpr std::pair<const char*, const char*> Packaged[] = {
        {"one", "first file"}, {"a/two", "second file"}, {"three", "third file"}};

    // Writes a list with the true hash and size of each file, then copies the package, so each
    // test begins with a whole data folder.
    void SetUp() override
    {
        Copy::SetUp();
        std::string list;
        for (const auto& [name, bytes] : Packaged) {
            Pack(name, bytes);
            list += Engine::Format("{0}|{1}|{2}\n", name, Engine::Ciphers::Md5(bytes), std::strlen(bytes));
        }
        Pack("files.txt", list);
        ASSERT_TRUE(RunCopy());
    }

    // Gives false when the check ends the start instead of calling back.
    bool RunRepair()
    {
        const auto hasEnded = std::make_shared<bool>();
        ExtractFile::StartRepairResource([hasEnded] { *hasEnded = true; });
        RunFor(1);
        return *hasEnded;
    }

    // The same number of bytes, and the time that the file had before.
    void DamageUnseen(const std::string& name) const
    {
        const fs::path file = m_Data / name;
        const auto time = fs::last_write_time(file);
        Files::Write(file, std::string(fs::file_size(file), '#'));
        // Writing has changed the time, so it is set back last.
        fs::last_write_time(file, time);
    }

    std::string InData(const std::string& name) const { return Files::Read(m_Data / name); }
};

TEST_F(Repair, OnlyAFileWhoseSizeOrTimeHasChangedIsRead)
{
    DamageUnseen("one");
    EXPECT_TRUE(RunRepair());
    // The damage to the ten bytes remains, since size and time both match the note and the file is
    // not opened.
    EXPECT_EQ(InData("one"), "##########");

    // A different time alone makes the check read the file, find the wrong hash and fetch it from
    // the package.
    fs::last_write_time(m_Data / "one", fs::last_write_time(m_Data / "one") + std::chrono::seconds(1));
    EXPECT_TRUE(RunRepair());
    EXPECT_EQ(InData("one"), "first file");

    // The file that was put back is noted as it now is.
    DamageUnseen("one");
    EXPECT_TRUE(RunRepair());
    EXPECT_EQ(InData("one"), "##########");
}

// Root reads whatever the permissions say, unless it gives up these two powers, as this does for its thread.
class WithoutOverridingPermissions {
public:
    WithoutOverridingPermissions()
    {
        // Process id 0 in the header means the calling thread.
        syscall(SYS_capget, &m_Header, m_Saved);
        std::copy(std::begin(m_Saved), std::end(m_Saved), std::begin(m_Reduced));
        // Only the effective set is reduced. The permitted set keeps both powers, which is what
        // allows the destructor to take them back. Both have numbers below 32 and so lie in the
        // first element.
        m_Reduced[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &m_Header, m_Reduced);
    }
    ~WithoutOverridingPermissions() { syscall(SYS_capset, &m_Header, m_Saved); }
    // A copy would restore the saved powers a second time, at a moment of its own.
    WithoutOverridingPermissions(const WithoutOverridingPermissions&) = delete;
    WithoutOverridingPermissions& operator=(const WithoutOverridingPermissions&) = delete;

private:
    // Version 3 of the interface spreads its 64 bits over two elements, hence the size of the
    // arrays. The header is not const because the kernel may write to it.
    __user_cap_header_struct m_Header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_Saved[_LINUX_CAPABILITY_U32S_3]{};
    __user_cap_data_struct m_Reduced[_LINUX_CAPABILITY_U32S_3]{};
};

TEST_F(Repair, AFileThatCannotBeReadIsPutBack)
{
    // Changing permissions leaves the size and the modification time alone, so the note still
    // matches and the check has to find out in another way that the file is unreadable.
    fs::permissions(m_Data / "one", fs::perms::none);
    {
        // The block gives the powers back before the fixture is torn down.
        const WithoutOverridingPermissions asAnyone;
        if (std::ifstream(m_Data / "one"))
            GTEST_SKIP() << "this file system lets everyone read";
        EXPECT_TRUE(RunRepair());
        // Read as the game reads it, without root's powers, which would read the file whatever it was left as.
        std::string bytes;
        EXPECT_NO_THROW(bytes = InData("one"));
        EXPECT_EQ(bytes, "first file");
    }
}

TEST_F(Repair, ANoteThatIsDamagedOrMissingMeansThatEveryFileIsRead)
{
    const fs::path note = m_Data / "checked.txt";
    // The first still vouches for "one" in its whole lines.
    const std::function<void()> spoil[] = {[&] { Files::Write(note, Files::Read(note) + "three|3f2e"); },
                                           [&] { fs::remove(note); }};
    for (const auto& spoilNote : spoil) {
        // The damage cannot be seen from size and time, so it is found only if the note is not
        // believed.
        DamageUnseen("one");
        spoilNote();
        EXPECT_TRUE(RunRepair());
        EXPECT_EQ(InData("one"), "first file");
    }
}

TEST_F(Repair, AFileThatThePackageLacksTooEndsTheStart)
{
    // With the file gone from both places there is nothing to repair it from, and the failure has
    // to name it.
    fs::remove(m_Data / "a/two");
    fs::remove(m_Package.Path() / "StreamingAssets/a/two");
    EXPECT_FALSE(RunRepair());
    EXPECT_THAT(Engine::Application::Failure(),
                testing::AllOf(HasSubstr("The game cannot start"), HasSubstr("\"a/two\""), HasSubstr("package")));
}

} // namespace
