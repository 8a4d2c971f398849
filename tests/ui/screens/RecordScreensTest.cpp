/*
 * Opens the ranking and the statistics as a player would, by clicking buttons on the main screen,
 * and compares the rows on show with the player's data in Machine(). The ranking tests find the
 * player's own row through its index in the simulated player list, so the order of the list and
 * that of the rows must agree. The statistics test rebuilds the expected row texts from the same
 * property totals that the game holds. The last test goes round these and the prize screens in
 * both languages, looking at text sizes and at closing by a touch.
 */
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/core/text/Format.h"
#include "framework/Global.h"
#include "framework/texts/GameText.h"
#include "player/MainPlayer.h"
#include "player/items/ClientChip.h"
#include "player/items/ItemManager.h"
#include "support/ScreenTest.h"

using namespace Client;

namespace {

const std::string RankingView = "SheetRankings/rankings/Scroll View/Viewport";

class RecordScreens : public ScreenTest {
protected:
    // The wait gives the sheet time to open before a test reads its elements.
    void Open(const std::string& button)
    {
        Click("mainsheet/" + button);
        RunFor(0.6);
    }

    static std::string RankingRow(int index) { return Engine::Format("{0}/Content/{1}", RankingView, index); }

    // Takes the index of the own entry in the player list as the row's name. Without such an entry
    // the index would be the size of the list, a row after the last one.
    static std::string OwnRow()
    {
        const auto& players = Machine().GetRankingList().SimPlayerList();
        return RankingRow(
            static_cast<int>(std::ranges::find_if(players, &ClientSimPlayer::IsMyself) - players.begin()));
    }

    static auto SpriteAt(const std::string& path) { return Element(path)->GetComponent<Engine::Image>()->GetSprite(); }
};

TEST_F(RecordScreens, TheRankingOpensOnTheOwnRowWhereverThatIs)
{
    LaunchAtPeace();
    Machine().SetMaxStageId(40);
    RankingList& ranking = Machine().GetRankingList();
    // The own ranking is read anew for each side, so the second call builds on whatever the first
    // one changed.
    for (const bool isBelow : {false, true})
        ranking.CreateSimPlayer(10, ranking.GetMyself()->Ranking(), isBelow);

    // The stages run from the starting one to one far beyond it, and the sheet is closed after
    // each, so that every round checks where a freshly opened list has scrolled to.
    for (const int stage : {40, 44, 48, 3000}) {
        SCOPED_TRACE(stage);
        Machine().SetMaxStageId(stage);
        Open("setting/rank");
        const Engine::Rect view = Element(RankingView)->GetRectTransform()->WorldRect();
        const Engine::Rect own = Element(OwnRow())->GetRectTransform()->WorldRect();
        // Both corners within the viewport mean that the whole row can be seen, not just a part of
        // it.
        EXPECT_TRUE(view.Contains(own.Min()) && view.Contains(own.Max()));
        EXPECT_EQ(SpriteAt(OwnRow()), Global::LoadSprite("rankingicon", "woziji"));

        // The first four rows have icons of their own and the later ones share the fifth, so rows
        // 4 and 5 both expect icon_5.
        for (int index = 0; const char* icon : {"icon_1", "icon_2", "icon_3", "icon_4", "icon_5", "icon_5"})
            EXPECT_EQ(SpriteAt(RankingRow(index++) + "/ranking"), Global::LoadSprite("rankingicon", icon));
        Click("SheetRankings/closebtn");
    }
}

TEST_F(RecordScreens, ATypedNameIsShownAsTypedAndAnEmptyOneChangesNothing)
{
    // A colour tag that is never closed, followed by Chinese characters. Drawn as rich text, the
    // tag could vanish from the name and colour the rest.
    const std::string name = "<color=red>钢铁";
    LaunchAtPeace();
    Open("setting/rank");
    Click("SheetRankings/InputField");
    Engine::Input::InjectText(name);
    Step();
    Click("SheetRankings/confirm");
    Open("setting/rank");
    // Nothing was typed on this visit, so confirming must close the sheet and leave the first name
    // in place.
    Click("SheetRankings/confirm");
    EXPECT_FALSE(IsShown("SheetRankings"));

    Open("setting/rank");
    EXPECT_EQ(Machine().PlayerName(), name);
    EXPECT_EQ(TextAt(OwnRow() + "/name"), name);
    EXPECT_FALSE(Element(OwnRow() + "/name")->GetComponent<Engine::Text>()->SupportRichText());
}

TEST_F(RecordScreens, PickingANationClosesTheRankingAndChangesTheFlag)
{
    LaunchAtPeace();
    Open("setting/rank");
    Click("SheetRankings/nationDropdown");
    // The nation is one more than the number in the item's name, so Item 2 is stored as 3.
    Click("SheetRankings/nationDropdown/Dropdown List/Item 2");
    EXPECT_FALSE(IsShown("SheetRankings"));
    EXPECT_EQ(Machine().PlayerNation(), 3);

    Open("setting/rank");
    EXPECT_EQ(TextAt("SheetRankings/nationDropdown/Label"), "America");
    EXPECT_EQ(SpriteAt(OwnRow() + "/banner"), Global::GetNationSprite(Nation::American));
}

TEST_F(RecordScreens, StatisticsListTheLevelsAndEveryTotalInItsUnit)
{
    LaunchAtPeace();
    SkipTutorial();
    UnlockEverything();
    Machine().AddAttackLevel(4);
    Machine().AddArmorLevel(2);
    const auto chip = std::static_pointer_cast<ClientChip>(ItemManager::CreateItem(ItemKind::Chip, 304, 3));
    Machine().BagAddChip(chip);
    // If no hole takes the chip, the test ends here instead of comparing totals that lack it.
    ASSERT_TRUE(Machine().SetupHoleChip(Machine().GetEmptyHolePart(), chip.get()));
    Open("setting/view");

    std::vector<std::string> rows;
    // The rows with a name and a value are the children called 0; children with other names are
    // passed over.
    for (const Engine::Transform* row : Element("SheetStatistics/Panel/Scroll View/Viewport/Content")->Children())
        if (row->Name() == "0")
            rows.push_back(row->Find("name")->GetComponent<Engine::Text>()->GetText() + "=" +
                           row->Find("info")->GetComponent<Engine::Text>()->GetText());
    // An assertion and not an expectation, because the fixed indices below, up to 21, would read
    // past the end of a shorter list.
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[1], Engine::Format("Armour={0}", Machine().CurHp()));
    // Both levels start at 1, so adding 4 and 2 makes them 5 and 3.
    EXPECT_EQ(rows[2] + "," + rows[3], "Attack level=5,Armour level=3");

    using enum PropertyKind;
    // Builds a row as the sheet should write it, rounded to a whole number. A total of 0.25 with
    // factor 100 and the unit % ends in =25%, while a total of 30 with factor 1 and no unit ends
    // in =30.
    const auto expected = [](PropertyKind kind, float factor, const char* unit) {
        return Engine::Format("{0}={1:f0}{2}", GameText::GetPropertyNameString(kind),
                              Machine().GetPropertyTotalValue(kind) * factor, unit);
    };
    EXPECT_EQ(rows[0], expected(AttackBasePoint, 1, ""));
    EXPECT_EQ(rows[7], expected(Stability, 1, ""));
    EXPECT_EQ(rows[21], expected(BulletCost, 1, ""));
    int bonuses = 0;
    // A total strictly between 0 and 1 is taken for a fraction and has to appear as a percentage
    // in exactly one row. Kind 0, totals of zero and totals from 1 upwards are left out.
    for (int kind = 1; kind < PropertyKindCount; ++kind)
        if (const float total = Machine().GetPropertyTotalValue(PropertyKind{kind}); total > 0 && total < 1) {
            ++bonuses;
            EXPECT_EQ(std::ranges::count(rows, expected(PropertyKind{kind}, 100, "%")), 1) << kind;
        }
    // Without this the loop would also pass when no total had qualified.
    EXPECT_GT(bonuses, 0);
}

TEST_F(RecordScreens, TheseAndThePrizeScreensFitTheirTextsAndCloseByATouchBeside)
{
    for (const auto language : {Engine::SystemLanguage::English, Engine::SystemLanguage::Chinese}) {
        // Set before the launch, so that the game already starts in this language.
        m_Settings.language = language;
        LaunchAtPeace();
        SkipTutorial();
        UnlockEverything();
        Machine().SetMaxStageId(1990);

        const std::pair<const char*, const char*> screens[] = {{"setting/rank", "SheetRankings"},
                                                               {"setting/view", "SheetStatistics"},
                                                               {"TurntableButton", "SheetTurntable"},
                                                               {"mission/item/btn", "tasksheet"}};
        for (const auto& [button, screen] : screens) {
            Open(button);
            ExpectTextsFit(screen);
            m_Hand.Click(Vector2(20, 400));
            EXPECT_FALSE(IsShown(screen));
        }
        Open("ChallengeButton");
        for (int page = 0; page < 7; ++page) {
            // Measured before the page is turned, so that the page shown on opening counts too.
            ExpectTextsFit("SheetChallenge");
            Click("SheetChallenge/Panel/rightBtn");
        }
    }
}

} // namespace
