/*
 * Checks the texts that come from the code itself against a table of expected strings, once in
 * English and once in Simplified Chinese. For each language a single test launches the game and
 * provokes the texts in turn: the highest level, the fight modes, a failed video, a failed save
 * and a refused start. Each provoked failure is undone before the loop goes on, because the next
 * language starts in the same process.
 */
#include "engine/Runtime.h"
#include "engine/services/Preferences.h"
#include "framework/tables/items/ChipReference.h"
#include "platform/AdvManager.h"
#include "player/MainPlayer.h"
#include "player/items/ClientChip.h"
#include "player/save/SerializeWriter.h"
#include "support/ScreenTest.h"

#include <gmock/gmock.h>

#include <array>

using namespace Client;

namespace {

constexpr int BlueChip = 102;

// A chip whose record cannot be written, so that every save fails while the machine carries it.
struct UnsavableChip : ClientChip {
    using ClientChip::ClientChip;
    void SaveData(SerializeWriter&) const override { throw std::runtime_error("unsavable"); }
};

struct Case {
    Engine::SystemLanguage language;
    const char* maxLevel;
    std::array<const char*, 3> fightModes;
    const char* saveFailed;
    const char* videoFailed;
    const char* recordUnreadable;
};

constexpr Case Cases[] = {
    {Engine::SystemLanguage::English,
     "MAX",
     {"Auto", "Semi-auto", "Manual"},
     "The game could not be saved. The last save is kept, and the game will try again.",
     "Failed to load video",
     "The saved game cannot be read"},
    {Engine::SystemLanguage::ChineseSimplified,
     "满级",
     {"自动", "半自动", "手动"},
     "游戏未能保存。上次的存档仍保留，游戏会再次尝试保存。",
     "视频加载失败",
     "存档无法读取"},
};

using Languages = ScreenTest;

TEST_F(Languages, TheCodesOwnTextsFollowTheLanguage)
{
    // With two levels in the table a single purchase reaches the top, and the price gives way to
    // the text for it.
    ReplaceTable("level_up.txt", "1 0 0 0 \n 2 0.5 0.75 0");
    for (const Case& expected : Cases) {
        m_Settings.language = expected.language;
        LaunchAtPeace();
        SkipTutorial();
        Machine().SetMoney(1'000'000);
        Click("mainsheet/upgrade/group2/Button");
        EXPECT_EQ(TextAt("mainsheet/upgrade/group2/Cost/Text"), expected.maxLevel);

        // The game starts in mode 0, so the clicks show 1, 2 and then 0 again.
        for (const char* mode : {expected.fightModes[1], expected.fightModes[2], expected.fightModes[0]}) {
            Click("mainsheet/work/FightMode");
            EXPECT_EQ(TextAt("mainsheet/work/FightMode/Text"), mode);
        }

        EXPECT_FALSE(AdvManager::OpenAd([] {}, "AdvTask"));
        EXPECT_TRUE(HasBanner(expected.videoFailed));

        const auto chip = std::make_shared<UnsavableChip>(ChipReference::GetReference(BlueChip));
        Machine().BagAddChip(chip);
        // Long enough for one periodic save to be tried and to fail; the count of errors below
        // expects exactly one.
        RunFor(3);
        EXPECT_TRUE(HasBanner(expected.saveFailed));
        Machine().BagRemoveChip(chip->UniqueId());
        EXPECT_EQ(TakeErrors("unsavable"), 1);

        // What ends the start is said in the player's language too.
        Engine::Preferences::SetInt("DataVersion", 2);
        EXPECT_FALSE(TryLaunch());
        EXPECT_THAT(Engine::Application::Failure(), testing::HasSubstr(expected.recordUnreadable));
        TakeErrors(expected.recordUnreadable);
        // Left in place, the key would make the next language's launch fail as well.
        Engine::Preferences::DeleteKey("DataVersion");
    }
}

} // namespace
