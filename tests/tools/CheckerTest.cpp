/*
 * Plants many different faults in a game package and expects a single check to name them all. The
 * fixture copies the package into a temporary folder and restarts the engine on that copy, so the
 * helpers can rewrite bundles and table cells without touching the original. The faults must be
 * planted before the check runs, as it reads the files from the folder.
 */
#include "check/Checker.h"

#include "app/ComponentTypes.h"
#include "demo/DemoComponents.h"
#include "engine/core/Files.h"
#include "engine/services/Device.h"
#include "engine/services/bundles/ZipReader.h"
#include "pack/Package.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

// Works on a copy of the game's own package.
class CheckerTest : public EngineTest {
protected:
    void SetUp() override
    {
        RegisterGameComponents();
        RegisterDemoComponents();
        EngineTest::SetUp();
        m_Settings.dataPath = m_Package.Path();
        // The device still gives the original folder here; the new path takes effect with the
        // restart below.
        std::filesystem::copy(Device::DataPath(), m_Package.Path(), std::filesystem::copy_options::recursive);
        Restart();
    }

    void AddEntries(const std::string& bundle, Pack::FileMap entries) const
    {
        const ZipReader zip(Files::Read(m_Package.Path() / bundle));
        // Existing entries are added only where the name is not taken, so a given entry replaces
        // one of the same name. The bundle is then written anew as a whole.
        for (const std::string& name : zip.Names())
            entries.try_emplace(name, zip.Read(name));
        Files::Write(m_Package.Path() / bundle, Pack::Zip(entries));
    }

    // Sets a column of a row of a Chinese table, both counted from 0; rows below the titles.
    void SetCell(const std::string& table, std::size_t column, const std::string& value, std::size_t row = 0) const
    {
        const auto file = m_Package.Path() / "StreamingAssets/chinese_reference" / table;
        std::string text = Files::Read(file);
        // Starts below the line of titles. In "Id\tName\n1\tBox\n", column 1 of row 0 is found by
        // skipping one line and one tab, which leads to "Box".
        std::size_t start = text.find('\n') + 1;
        for (std::size_t i = 0; i < row; ++i)
            start = text.find('\n', start) + 1;
        for (std::size_t i = 0; i < column; ++i)
            start = text.find('\t', start) + 1;
        // The cell ends at the next tab or line break, or at the end of the text if neither
        // follows.
        Files::Write(file, text.replace(start, text.find_first_of("\t\n", start) - start, value));
    }

    TemporaryFolder m_Package;
};

} // namespace

TEST_F(CheckerTest, ReportsEveryFaultInOneRun)
{
    AddEntries("builtin.vbund", {{"early.template", R"({"name": "early", "AudioSource": {"clip": "music/coin"}})"}});
    AddEntries("StreamingAssets/game_quorra/prefab/effects.vbund",
               {{"a.template", R"({"name": "a", "Sparkler": {}})"},
                {"b.template", R"({"name": "b", "SpriteRenderer": {"colour": "#ffffff"}})"},
                {"c.template", R"({"name": "c", "SpriteRenderer": {"sprite": "dropicon/nothing"}})"},
                {"eternal.template", R"({"name": "eternal"})"}});
    SetCell("role.txt", 1, "🦀");
    // Column 5 refers to a row of model_temp.txt, so the fault is expected under that table's
    // name.
    SetCell("role.txt", 5, "98765");
    SetCell("model_temp.txt", 2, "dance");
    // This template does exist, having been added above, but it lacks the component that a
    // bullet's effect needs.
    SetCell("bullet_temp.txt", 4, "eternal");
    SetCell("sound.txt", 1, "hush");
    // The settings 3, 4 and 5: the shares of the qualities of normal and special chips, and the ratios by level.
    for (const auto& [row, values] : {std::pair(std::size_t{2}, "50|30"), {3, "90"}, {4, "1|2|3"}})
        SetCell("miscellaneous.txt", 2, values, row);

    const std::vector<std::string> faults = Check::CheckPackage();
    // Rows 2, 3 and 4, counted from 0, are reported as 3, 4 and 5: "50|30" gives two values of
    // three, "90" one of two, "1|2|3" three of seven. Further faults and any order are accepted.
    for (const char* expected :
         {"early: AudioSource: clip", "Sparkler: there is no such component", "colour",
          "no sprite \"dropicon/nothing\"", "role.txt: the fonts lack 🦀", "model_temp.txt has no row 98765",
          "no animation \"dance\"", "\"eternal\" has no AutoDestroy", "music has no ogg \"hush\"",
          "miscellaneous.txt: row 3: InitValues needs 3 values", "miscellaneous.txt: row 4: InitValues needs 2 values",
          "miscellaneous.txt: row 5: InitValues needs 7 values"})
        EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(expected)));
}
