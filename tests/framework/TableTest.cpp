/*
 * Loads small hand-written tables into the row classes and asks them what the game would ask, such
 * as a price, a drop or a stage's place in its segment. A row class keeps its rows in static
 * storage, so a test that fills the same table twice calls Clear in between. Text goes in through
 * LoadText or a file in the data folder, and answers come back through static lookups or the rows
 * themselves. Random draws are checked by counting many of them against bounds wide enough that
 * chance hardly ever breaks them.
 */
#include "engine/core/Files.h"
#include "engine/core/text/Json.h"
#include "engine/services/Xml.h"
#include "framework/tables/CArchiveReader.h"
#include "framework/tables/battle/RoleReference.h"
#include "framework/tables/battle/StageReference.h"
#include "framework/tables/items/BoxReference.h"
#include "framework/tables/items/DropReference.h"
#include "framework/tables/items/EquipReference.h"
#include "framework/tables/items/PropertyReference.h"
#include "framework/tables/items/UpgradeReference.h"
#include "framework/tables/rules/HammerReference.h"
#include "framework/tables/rules/LotteryReference.h"
#include "framework/tables/rules/MiscReference.h"
#include "framework/tables/rules/MissionReference.h"
#include "framework/tables/rules/OfflineRewardReference.h"
#include "framework/tables/rules/SimNameReference.h"
#include "framework/util/Util.h"
#include "support/GameTest.h"

#include <set>

#include <gmock/gmock.h>

using namespace Client;
using namespace testing;
using Framework::Encoding;

namespace {

class Tables : public GameTest {
protected:
    // The constructor runs before SetUp, so the temporary folder is already in the settings when
    // set-up begins.
    Tables() { m_Settings.dataPath = m_Folder.Path(); }

    template <class Row>
    static void Load(std::string_view rows)
    {
        Row::LoadText(TableText(rows));
    }
};

// The one text mixes the breaks \r\n, \r and \n, has a cell too many in row 3, and holds a
// character outside the basic plane, which takes two units in UTF-16. The keys keep the order of
// the file, while the least and greatest ids are found by value.
TEST_F(Tables, LoadAlikeInEveryEncodingAndWithEveryLineBreak)
{
    for (const auto encoding : {std::optional<Encoding>(),
                                {Encoding::Utf8},
                                {Encoding::Utf16LittleEndian},
                                {Encoding::Utf16BigEndian},
                                {Encoding::Utf32LittleEndian}}) {
        Framework::Util::WriteFile(DataFolder() / "chinese_reference/property.txt",
                                   "Id\tName\tIcon\r\n5\t装甲𠀀\t\r3\t\tb\textra\n9\tc\tc\n", encoding);
        // Clearing first keeps rows from the previous encoding from satisfying the checks.
        PropertyReference::Clear();
        PropertyReference::LoadArchiveTxt(GameLanguage::Chinese, PropertyReference::FileName);

        EXPECT_THAT(PropertyReference::Keys(), ElementsAre(5, 3, 9));
        EXPECT_EQ(PropertyReference::GetReference(5)->Name, "装甲𠀀");
        EXPECT_EQ(PropertyReference::GetMinReference()->Icon, "b");
        EXPECT_EQ(PropertyReference::MaxId(), 9);
        EXPECT_EQ(PropertyReference::GetReference(4), nullptr);
        // Row 0 is the heading. A byte order mark left in the text would stand before Id in this
        // cell and fail the comparison.
        EXPECT_EQ(CArchiveReader(GameLanguage::Chinese, "property.txt").GetDataByRowAndCol(0, 0), "Id");
    }
}

TEST_F(Tables, AMalformedLineIsNamedByFileLineAndColumn)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1\t2\t1|9", "line 2, column 4: the line ends after column 3"},
        {"1\t2\t1||9\t50\t7", "line 2, column 3: \"\" is not a number"},
        {"1\t2\t1\t50\t7\n\n", "line 3, column 2"},
        {"1\t2\t1\t50\t7\n1\t2\t1\t50\t7", "line 3, column 1: the id 1 is used twice"},
    };
    for (const auto& [rows, place] : cases) {
        DropReference::Clear();
        EXPECT_THAT([&] { DropReference::LoadText(std::string("Id\n") + rows); },
                    ThrowsMessage<Engine::DataError>(StartsWith(std::string("drop.txt, ") + place)));
    }
}

TEST(CArchiveReader, GivesTheEmptyTextWhereThereIsNoCell)
{
    // The last row has just an id, so cell (2, 1) is missing inside the table. The other pairs lie
    // past the last column, past the last row and before the first row.
    CArchiveReader reader;
    reader.Open("Id\tName\tHp\n7\tnull\t12\n8");
    EXPECT_EQ(reader.GetDataByIdAndName(7, "Hp"), "12");
    EXPECT_EQ(reader.GetDataByIdAndName(7, "Speed"), "");
    for (const auto& [row, column] : {std::pair{2, 1}, {1, 3}, {3, 0}, {-1, 0}})
        EXPECT_EQ(reader.GetDataByRowAndCol(row, column), "");
    // Reading in sequence starts at the first row below the heading, unaffected by the lookups
    // above. The cell "null" then comes out as the empty text.
    EXPECT_EQ(reader.ReadInt(), 7);
    EXPECT_EQ(reader.ReadText(), "");
    EXPECT_THROW(reader.GetInt(1), Engine::DataError);
}

TEST_F(Tables, AreWrittenAsTextAndAsXml)
{
    Load<PropertyReference>("2 two a \n 1 one b");
    PropertyReference::SaveArchiveTxt("out.txt", std::vector<std::string>{"Id", "Name", "Icon"});
    // Rows are written in the order they were loaded, 2 before 1, after a UTF-8 byte order mark.
    EXPECT_EQ(Engine::Files::Read(m_Folder.Path() / "reference/out.txt"),
              "\xef\xbb\xbfId\tName\tIcon\n2\ttwo\n1\tone\n");

    PropertyReference::SaveReferenceXml(m_Folder.Path() / "out.xml");
    const auto root = Engine::XmlElement::Parse(Engine::Files::Read(m_Folder.Path() / "out.xml"));
    EXPECT_EQ(root.children.at(0).name, "Property");
    // With the table emptied, the keys and names checked below can come from nowhere but the XML.
    PropertyReference::Clear();
    PropertyReference::ParseXml(root);
    EXPECT_THAT(PropertyReference::Keys(), ElementsAre(2, 1));
    EXPECT_EQ(PropertyReference::GetReference(1)->Name, "one");
}

TEST_F(Tables, RolesClampTheirKindAndDrawARandomWeakness)
{
    // The kinds 7 and -3 lie outside the enum and are clamped to its ends, Boss and Beast. The
    // last cell is the weakness: 3 names one, while 5 asks for a random draw at each call.
    Load<RoleReference>("1 a d ai 10 1  7 5 1.5 3 0 0 -1 4|2 0.5 0 0 0 0     3 \n"
                        "2 b d ai 10 1 -3 5 1.5 3 0 0  0 4   0.5 0 0 0 flash 5");
    const auto &boss = *RoleReference::GetReference(1), &beast = *RoleReference::GetReference(2);
    EXPECT_EQ(boss.RoleKind, RoleKind::Boss);
    EXPECT_EQ(beast.RoleKind, RoleKind::Beast);
    EXPECT_EQ(boss.GetHorizonKind(), RoleHorizonKind::Circle);
    EXPECT_EQ(beast.GetHorizonKind(), RoleHorizonKind::Rectangle);
    // Joining the two checks both at once: the boss's cell "0" must read as no effect, or the
    // result would be longer than "flash".
    EXPECT_EQ(boss.BirthEffect + beast.BirthEffect, "flash");
    EXPECT_EQ(boss.CalcWeakness(), RoleWeakness::HWeapon);
    std::set<int> drawn;
    // If the four weaknesses are equally likely, a hundred draws miss one of them about once in
    // 10^12 runs.
    for (int i = 0; i < 100; ++i)
        drawn.insert(static_cast<int>(beast.CalcWeakness()));
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3, 4));
}

TEST_F(Tables, StagesFormSegmentsThatEndAtABoss)
{
    std::string rows;
    // Kind 1 is a boss and closes its segment, so 001010 splits into 001, 01 and 0. The last
    // segment has no boss and ends with the table.
    for (int id = 1; const char kind : std::string("001010"))
        rows += std::to_string(id++) + " s " + kind + " 4|5 0 1 2 0 0 1 3 1|2 0 0 0\n";
    Load<StageReference>(rows);

    std::string places;
    for (const auto* stage : StageReference::Values())
        places += std::to_string(stage->GetBossCurValue()) + "/" + std::to_string(stage->GetBossMaxValue()) + " ";
    EXPECT_EQ(places, "1/3 2/3 3/3 1/2 2/2 1/1 ");
    const auto& stage = *StageReference::GetMinReference();
    // Monsters are indexed from 0 in the list 4|5, and an index on either side of it gives -1.
    EXPECT_THAT((std::vector{stage.GetMonsterId(-1), stage.GetMonsterId(1), stage.GetMonsterId(2)}),
                ElementsAre(-1, 5, -1));
}

TEST_F(Tables, EquipmentHasAValueForEachPropertyAndLevel)
{
    // The lists 19|18 and 0.5|0.4;10.9|20 run in parallel: a semicolon parts the properties and a
    // bar parts their levels, which count from 1. The attack at level 1 is 10.9 cut to 10. A
    // property the gun lacks is worth 0, but a level beyond its list throws.
    Load<EquipReference>("1 gun d 0 19|18 0.5|0.4;10.9|20 0 0 0 5 1 0 1 0 0 FirePoint 9 0 0 0 0 0 0 n1 0");
    const auto& gun = *EquipReference::GetReference(1);
    EXPECT_EQ(gun.GetAttackPoint(1), 10);
    EXPECT_EQ(gun.GetCooldown(2), 0.4f);
    EXPECT_EQ(gun.FindPropertyValue(PropertyKind::Luck, 1), 0);
    EXPECT_EQ(gun.GetWeaponKind(), WeaponKind::Null);
    EXPECT_THROW(gun.GetAttackPoint(3), Engine::DataError);
}

TEST_F(Tables, ABoxGivesItsSureEntriesAndOneByWeight)
{
    // The third number of an entry is its weight, and -1 marks one that is given at every draw.
    // Box 1 is drawn 2000 times, so item 2 should come about 2000 * 30 / 100 = 600 times. Item 3
    // has weight 0 and never comes up, and item 4 takes the remaining draws.
    Load<BoxReference>("1 b 0,1,-1,1|0,2,30,1|0,3,0,1|0,4,70,1 2000 a|b 55 \n 2 b 0,1,-1,1|0,3,0,1 1 a|b 0");
    int money = -1;
    // An unknown box gives nothing and leaves the caller's money as it was.
    EXPECT_FALSE(BoxReference::DrawGift(9, money));
    EXPECT_EQ(money, -1);

    std::map<int, int> counts;
    const auto won = BoxReference::DrawGift(1, money);
    for (const auto& item : *won)
        ++counts[item.ItemId];
    EXPECT_EQ(money, 55);
    EXPECT_THAT(counts, ElementsAre(Pair(1, 2000), Pair(2, AllOf(Gt(520), Lt(680))), Pair(4, 2000 - counts[2])));
    EXPECT_THAT(BoxReference::GetReference(2)->DrawGift(), ElementsAre(Field(&BoxReference::BoxItem::ItemId, 1)));
}

TEST_F(Tables, ADropHitsOnePercentLessOftenThanItsChanceAndOnlyInItsStages)
{
    // The first row covers stages 5 to 9, both included, and its chance of 150 counts as 100, less
    // one: about 1980 hits in 2000. The second row's chance of 1 becomes 0, so it never hits even
    // in its own stage 7.
    Load<DropReference>("1 8 5|9 150 1 \n 2 8 7 1 2");
    const auto hits = [](int stageId, int boxId) {
        std::ptrdiff_t count = 0;
        for (int i = 0; i < 2000; ++i)
            count += std::ranges::count(DropReference::GetDropBoxIds(8, stageId), boxId);
        return count;
    };
    EXPECT_THAT(hits(9, 1), AllOf(Gt(1950), Lt(2000)));
    EXPECT_EQ(hits(4, 1) + hits(10, 1) + hits(7, 2), 0);
    EXPECT_THAT(DropReference::GetDropBoxIds(3, 7), IsEmpty());
}

TEST_F(Tables, SettingsFallBackWhenTheirRowIsMissing)
{
    EXPECT_EQ(MiscReference::GetChipNormalQualityDropPercent(0), 100);
    EXPECT_EQ(MiscReference::GetDropChipPropertyRatio(3), 1);
    Load<MiscReference>("3 q 50|30|15|5 d \n 5 r 1|2|3|4|5|6|7 d \n 7 m 99.9 d");
    // The quality percentages add up along the row: 50 + 30 + 15 = 95 at index 2.
    EXPECT_EQ(MiscReference::GetChipNormalQualityDropPercent(2), 95);
    EXPECT_EQ(MiscReference::GetDropChipPropertyRatio(0), 1);
    // Ratios count from 1, and an index outside the row takes the nearest end, so 0 reads the
    // first value and 9 the seventh.
    EXPECT_EQ(MiscReference::GetDropChipPropertyRatio(9), 7);
    EXPECT_EQ(MiscReference::InitMoney(), 99);
    EXPECT_THAT(MiscReference::InitReadyWeaponId(), IsEmpty());
}

TEST_F(Tables, SettingsTooShortForTheGameSaySoAndFallBack)
{
    Load<MiscReference>("3 q 50|30 d \n 4 s 90 d \n 5 r 1|2|3 d");
    EXPECT_EQ(MiscReference::GetChipNormalQualityDropPercent(1), 80);
    // Past the end of a short row the sum falls back to 100, whereas a ratio falls back to the
    // last value there is.
    EXPECT_EQ(MiscReference::GetChipNormalQualityDropPercent(2), 100);
    EXPECT_EQ(MiscReference::GetChipSpecialQualityDropPercent(1), 100);
    EXPECT_EQ(MiscReference::GetDropChipPropertyRatio(3), 3);
    EXPECT_EQ(MiscReference::GetDropChipPropertyRatio(7), 3);
    // TakeErrors removes what it counts, so the next call finds just the errors of rows 3 and 4.
    // Rows 3 and 5 are read twice above but are reported once.
    EXPECT_EQ(TakeErrors("miscellaneous.txt: row 5: InitValues has 3 values, and the game reads 7"), 1);
    EXPECT_EQ(TakeErrors("miscellaneous.txt: row"), 2);
}

TEST_F(Tables, RulesAreFoundByStage)
{
    // The first two numbers bound the stages, both included, so 51 finds nothing despite the 90 in
    // row 2. Stage 40 lies in both ranges, and the earlier row wins.
    Load<HammerReference>("1 20|40 1 1 1 1 25 1 0 1 1 1 0 1 0 \n 2 30|50|90 1 1 1 1 25 1 0 1 1 1 0 1 0");
    EXPECT_EQ(HammerReference::FindHR(40)->Id, 1);
    EXPECT_EQ(HammerReference::FindHR(50)->WoundPercent, 0.25f);
    EXPECT_EQ(HammerReference::FindHR(51), nullptr);

    // Here the last of the three numbers is still covered, unlike in the hammer rows.
    Load<OfflineRewardReference>("1 1|50|100 1 2 8");
    EXPECT_NE(OfflineRewardReference::FindORR(100), nullptr);
    EXPECT_EQ(OfflineRewardReference::FindORR(0), nullptr);

    Load<LotteryReference>("1 1 2 8 7 10,1|30,2|60,3");
    EXPECT_EQ(LotteryReference::FindLotteryReference(8), nullptr);
    // A step counts once its minutes are reached: 45 is past 30 but short of 60 and gives 2 spins,
    // and exactly 60 gives 3.
    for (const auto& [minutes, spins] : {std::pair{5, 0}, {45, 2}, {60, 3}})
        EXPECT_EQ(LotteryReference::FindLotteryReference(7)->GetFreeCount(minutes), spins);

    // The second cell picks one of the seven values 10 to 16, counted from 0. The -2 is clamped to
    // the first, and 6 is the last.
    Load<MissionReference>("1 -2 10 11 12 13 14 15 16 0 0 a 4 \n 2 6 10 11 12 13 14 15 16 0 0 b 4");
    const auto missions = MissionReference::GetMissionList(4);
    ASSERT_EQ(missions.size(), 2u);
    EXPECT_EQ(missions[0]->GetFinishValue(), 10);
    EXPECT_EQ(missions[1]->GetFinishValue(), 16);
}

TEST_F(Tables, CostsAreTruncatedAndSaturate)
{
    Load<UpgradeReference>("1 1 1 0.25");
    EXPECT_EQ(UpgradeReference::GetReference(1)->Cost(999), 1248);
    EXPECT_EQ(UpgradeReference::GetReference(1)->Cost(2'000'000'000), Engine::MaxInt);
}

TEST_F(Tables, ANationWithoutNamesGetsAMadeUpOne)
{
    Load<SimNameReference>("1 4|5 Hana");
    EXPECT_EQ(SimNameReference::GetUserName(Nation::Korea), "Hana");
    // A made-up name has six capital letters, and Z is not among those accepted.
    EXPECT_THAT(SimNameReference::GetUserName(Nation::France), MatchesRegex("[A-Y]{6}"));
}

} // namespace
