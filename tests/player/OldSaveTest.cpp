// Records that earlier builds wrote, checked in as data. Each must load into the game that was saved, so that a change
// of layout fails here and not in every player's save.

#include "PlayerTest.h"

#include "battle/passives/PassiveSkill.h"
#include "battle/passives/PassiveSkillReference.h"
#include "battle/roles/Pet.h"
#include "engine/core/Files.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Strings.h"
#include "engine/services/Device.h"
#include "engine/services/Preferences.h"
#include "framework/tables/CArchiveReader.h"
#include "framework/tables/rules/OfflineRewardReference.h"
#include "player/progress/ClientChallenge.h"
#include "player/progress/ClientMission.h"
#include "player/progress/LevelData.h"

#include <cstdio>
#include <iomanip>
#include <sstream>

using namespace Client;
namespace Preferences = Engine::Preferences;

namespace {

// One stored preference as text: its key, and then its type and value together, such as "int 5".
// Comparing text keeps the check exact for all types.
struct Entry {
    std::string key;
    std::string typeAndValue;
    bool operator==(const Entry&) const = default;
};

// The test library prints entries through this when a comparison fails, so a mismatch shows as the
// two lines of the file.
std::ostream& operator<<(std::ostream& out, const Entry& entry)
{
    return out << entry.key << ' ' << entry.typeAndValue;
}

// Only the first space splits a line, so a text value keeps its own spaces. Blank lines, lines
// starting with # and lines without a space are skipped.
std::vector<Entry> ReadEntries(const std::string& fileName)
{
    std::vector<Entry> entries;
    for (const std::string& line :
         Engine::Split(Engine::Files::Read(std::filesystem::path(IRONSTRIDE_OLD_SAVES) / fileName), '\n'))
        if (const std::size_t space = line.find(' '); !line.empty() && line[0] != '#' && space != std::string::npos)
            entries.push_back({line.substr(0, space), line.substr(space + 1)});
    return entries;
}

// The counterpart of Stored: it puts the entries into the preferences with the type that each line
// names. A number that cannot be parsed throws and ends the test, rather than storing a wrong
// value, while a type other than int and float is stored as text.
void Store(const std::vector<Entry>& entries)
{
    for (const auto& [key, typeAndValue] : entries) {
        const std::size_t space = typeAndValue.find(' ');
        const std::string type = typeAndValue.substr(0, space);
        // An empty text may be written as the type alone, with no space after it, and must then be
        // stored as an empty string.
        const std::string value = space == std::string::npos ? "" : typeAndValue.substr(space + 1);
        if (type == "int")
            Preferences::SetInt(key, Engine::ParseInt(value).value());
        else if (type == "float")
            Preferences::SetFloat(key, std::stof(value));
        else
            Preferences::SetString(key, value);
    }
}

// The entry as the file writes it. An entry has one type, and reading it as another gives the fallback.
Entry Stored(const std::string& key)
{
    // Two reads with different fallbacks agree only if an entry of this type exists; otherwise
    // they return 0 and 1 and the next type is tried.
    if (Preferences::GetInt(key, 0) == Preferences::GetInt(key, 1))
        return {key, "int " + std::to_string(Preferences::GetInt(key))};
    if (Preferences::GetString(key, "") == Preferences::GetString(key, "?"))
        return {key, "text " + Preferences::GetString(key)};
    // Neither a number nor a text is left by now, so an entry that still exists must be a float.
    if (!Preferences::HasKey(key))
        return {key, "absent"};
    char digits[32];
    // Nine significant digits are enough to tell any two floats apart, so equal text means the
    // same stored value.
    std::snprintf(digits, sizeof digits, "%.9g", Preferences::GetFloat(key));
    return {key, std::string("float ") + digits};
}

using Properties = std::vector<std::pair<PropertyKind, std::vector<float>>>;

// Copies the properties into plain pairs in their own order, so that they can be compared with the
// literal tables below by one ==.
Properties PropertiesOf(const ClientItem& item)
{
    Properties properties;
    for (const auto& [kind, values] : item.Properties())
        properties.emplace_back(kind, values);
    return properties;
}

// What is kept of a passive skill for comparison: the id of its row and the value that this
// particular item has.
struct Passive {
    int id;
    float propertyValue;
    bool operator==(const Passive&) const = default;
};

// The expected state of one piece of equipment. The table below fills it by position, so swapping
// two fields of the same type, such as the two flags, would still compile and quietly change what
// the rows mean.
struct Item {
    EquipType type;
    int id;
    int level;
    int quality;
    bool isWorn;
    bool isReady;
    Properties properties;
    std::vector<Passive> passives;
};

std::vector<Passive> PassivesOf(const ClientItemEx& item)
{
    std::vector<Passive> passives;
    for (int i = 0; i < item.PSList().Count(); ++i) {
        const PassiveSkill& passive = *item.PSList().GetPassiveSkill(i);
        // The result keeps only the id and the property value, so the other three numbers are
        // checked here: the skills in this record have nothing in them.
        EXPECT_EQ(passive.ConditionValue1() + passive.ConditionValue2() + passive.ResultValue(), 0);
        passives.push_back({passive.PassiveRef()->Id, passive.GetPropertyValue()});
    }
    return passives;
}

class OldSaveTest : public PlayerTest {
protected:
    // The shipped table with only the rows that a record knows, so that rows added later leave its layout alone.
    void KeepShippedRows(const std::string& fileName, std::initializer_list<int> ids)
    {
        const std::string text = Engine::Files::Read(Engine::Device::StreamingAssetsPath() /
                                                     CArchiveReader::RelativePath(GameLanguage::English, fileName));
        std::string rows;
        for (const std::string& line : Engine::Split(text, '\n')) {
            const auto cells = Engine::Split(line, '\t');
            // A first cell that is no number, such as a heading, counts as 0. No caller lists 0,
            // so such a line is dropped with the unwanted rows.
            if (std::ranges::find(ids, Engine::ParseInt(cells[0]).value_or(0)) == ids.end())
                continue;
            // The quotes keep a cell together even if it is empty or contains spaces; without them
            // the following columns would shift.
            for (const std::string& cell : cells)
                rows += (std::ostringstream() << std::quoted(cell) << ' ').str();
            rows += '\n';
        }
        ReplaceTable(fileName, rows);
    }
};

using Kind = PropertyKind;
constexpr auto Weapon = EquipType::Weapon;
constexpr auto PetType = EquipType::Pet;
constexpr auto Body = EquipType::Body;

// Stores an old record, starts the game from it, checks every part of the loaded state, and then
// saves into an empty store and compares entry by entry. Nothing between loading and saving may
// change the player, or the last step fails.
TEST_F(OldSaveTest, TheFirstLayoutLoadsWholeAndSavesBackTheSame)
{
    const auto saved = ReadEntries("layout1.txt");
    // Stops at once if the data file is missing or cut short, since all later failures would only
    // follow from that.
    ASSERT_EQ(saved.size(), 360u);
    Store(saved);
    KeepShippedRows("reward.txt", {1, 2, 3, 4, 5, 6, 7});
    KeepShippedRows("openfunction.txt", {1, 2, 3, 4, 11, 12, 13, 14, 15, 16, 17});
    // Seven hours and a half after the save.
    m_Settings.startDate = Engine::DateTime{.year = 2031, .month = 2, .day = 3, .hour = 17, .minute = 5, .second = 6};
    // The entries, the trimmed tables and the clock must all be in place before this call, as it
    // loads the save.
    Play();

    EXPECT_EQ(Me().Money(), 98765);
    EXPECT_EQ(Me().StageId(), 103);
    EXPECT_EQ(Me().MaxStageId(), 110);
    EXPECT_EQ(Me().GetBattleField(), BattleField::Dungeon);
    EXPECT_EQ(Me().ChallengeId(), 2);
    EXPECT_EQ(Me().LotteryFreeCount(), 2);
    EXPECT_EQ(Me().CurHp(), 321);
    EXPECT_EQ(Me().MaxHp(), 1419);
    EXPECT_EQ(Me().LevelArmor().Level(), 4);
    EXPECT_EQ(Me().LevelAttack().Level(), 6);
    EXPECT_EQ(Me().GetMaxFightPetCount(), 3);

    const OfflineData& offline = Me().GetOfflineData();
    // Only whole hours count, so seven and a half give 7.
    EXPECT_EQ(offline.CurrentHours(), 7);
    ASSERT_TRUE(offline.OfflineRef());
    EXPECT_EQ(offline.OfflineRef()->Id, 16);
    // Owed, not yet granted.
    EXPECT_TRUE(offline.IsOwed());
    EXPECT_EQ(offline.Remain(), offline.MaxTimeLength() - 5);

    // The rows stand in the order of the bag, and the position matters because an id is not
    // unique: row 5 appears both at level 1 and at level 2. The fractions are values that the
    // items had when they were saved, so they must come back digit for digit.
    const Item items[] = {
        {Weapon, 1, 1, 1, false, false, {{Kind::AttackBasePoint, {40}}, {Kind::Stability, {80}}}, {}},
        {Weapon, 5, 1, 1, false, true, {{Kind::AttackBasePoint, {40}}, {Kind::Stability, {70}}}, {}},
        {Weapon, 9, 1, 1, false, true, {{Kind::AttackBasePoint, {40}}, {Kind::Stability, {70}}}, {}},
        {Weapon, 13, 1, 1, false, true, {{Kind::AttackBasePoint, {40}}, {Kind::Stability, {90}}}, {}},
        {Weapon,
         14,
         10,
         2,
         false,
         false,
         {{Kind::AttackBasePoint, {91}}, {Kind::Stability, {80}}},
         {{1, 0.103898667f}}},
        {PetType, 1202, 2, 2, false, false, {{Kind::AttackBasePoint, {20}}}, {{41, 0.0870830119f}}},
        {Weapon, 2, 3, 2, true, true, {{Kind::AttackBasePoint, {58}}, {Kind::Stability, {75}}}, {{1, 0.0879935622f}}},
        {Weapon, 5, 2, 1, false, false, {{Kind::AttackBasePoint, {44}}, {Kind::Stability, {70}}}, {}},
        {Body,
         22,
         7,
         2,
         true,
         false,
         {{Kind::ArmorPercent, {0.158999994f}}, {Kind::PetArmor, {0.0531000011f}}},
         {{52, 0.082641989f}}},
        {Body,
         23,
         2,
         3,
         false,
         false,
         {{Kind::ArmorPercent, {0.181999996f}}, {Kind::PetArmor, {0.202000007f}}},
         {{52, 0.0944019854f}, {52, 0.178800285f}}},
        {PetType, 1101, 1, 1, true, false, {{Kind::AttackBasePoint, {12}}}, {{40, 0.0407325886f}}},
        {PetType, 1201, 1, 2, false, false, {{Kind::AttackBasePoint, {14}}}, {{40, 0.0458046533f}}},
    };
    // The loop below indexes the bag by the size of the table, so a shorter bag has to end the
    // test here.
    ASSERT_EQ(Me().EquipBag().size(), std::size(items));
    for (std::size_t i = 0; i < std::size(items); ++i) {
        const ClientEquip& equip = *Me().EquipBag()[i];
        const Item& item = items[i];
        SCOPED_TRACE(Engine::Format("item {0}, row {1}", i, item.id));
        EXPECT_EQ(equip.GetEquipType(), item.type);
        EXPECT_EQ(equip.Id(), item.id);
        EXPECT_EQ(equip.Level(), item.level);
        EXPECT_EQ(equip.GetQuality(), item.quality);
        EXPECT_EQ(equip.IsWear(), item.isWorn);
        EXPECT_EQ(equip.IsReady(), item.isReady);
        EXPECT_EQ(PropertiesOf(equip), item.properties);
        EXPECT_EQ(PassivesOf(equip), item.passives);
    }
    EXPECT_EQ(Me().GetWeapon()->Id(), 2);
    EXPECT_EQ(Me().GetCurrentBody()->Id(), 22);

    // The worn pet fights with what it had; the resting ones keep their hit points in the item.
    ASSERT_EQ(Me().GetFightPetCount(), 1);
    EXPECT_EQ(Me().GetFightPet(0)->Id(), 1101);
    EXPECT_EQ(Me().GetFightPet(0)->GetPet()->CurHp(), 494);
    // Index 11 is the last row of the table above, pet 1201, which is not worn.
    const auto* hound = dynamic_cast<const ClientPet*>(Me().EquipBag()[11].get());
    EXPECT_EQ(hound->GetCurHp(), 729);
    EXPECT_EQ(hound->GetMaxHp(), 769);

    struct Chip {
        int id;
        int level;
        int quality;
        Properties properties;
    };
    // A failed ASSERT leaves only this lambda, so a missing chip is reported without a null access
    // and the other chips are still checked.
    const auto expectChip = [](const ClientChip* chip, const Chip& expected) {
        ASSERT_TRUE(chip);
        SCOPED_TRACE(Engine::Format("chip {0}", expected.id));
        EXPECT_EQ(chip->ChipId(), expected.id);
        EXPECT_EQ(chip->ChipLevel(), expected.level);
        EXPECT_EQ(chip->Quality(), expected.quality);
        EXPECT_EQ(PropertiesOf(*chip), expected.properties);
        EXPECT_TRUE(chip->MainSkill().empty());
        EXPECT_EQ(chip->PSList().Count(), 0);
    };
    // A property can hold several values: the first 714 has three for one kind and one for the
    // other. Their order is part of the record.
    const Chip bag[] = {
        {112, 1, 2, {{Kind::LastDamage, {0.0699294135f}}, {Kind::WeaponDamage, {0.0667429343f}}}},
        {714,
         7,
         4,
         {{Kind::AttackBasePoint, {29.852356f, 16.3496571f, 17.4227638f}}, {Kind::WeaponDamage, {0.165054157f}}}},
        {102, 1, 2, {{Kind::NBulletDamage, {0.0534185022f}}, {Kind::AttackBasePoint, {3.52835274f}}}},
    };
    ASSERT_EQ(Me().BagGetChipCount(), 3);
    for (int i = 0; i < 3; ++i)
        expectChip(Me().ChipBag()[i].get(), bag[i]);
    // Rows 102 and 714 are also in the bag with other properties, so these values can only come
    // from the record of this very chip and not from its row.
    expectChip(Me().GetHoleChip(HolePart::Part1),
               {102, 1, 2, {{Kind::ArmorPercent, {0.100000001f}}, {Kind::Stability, {3}}}});
    expectChip(Me().GetHoleChip(HolePart::Part3), {714,
                                                   7,
                                                   4,
                                                   {{Kind::WeaponDamage, {0.161861166f, 0.168316737f, 0.0995794758f}},
                                                    {Kind::AttackBasePoint, {17.4814014f}}}});
    // Four holes are open and two of them are empty, so an empty hole has to survive loading
    // without moving the chips after it.
    EXPECT_FALSE(Me().GetHoleChip(HolePart::Part2));
    EXPECT_FALSE(Me().GetHoleChip(HolePart::Part4));
    EXPECT_EQ(Me().GetChipMaxHole(), 4);

    // Each stock is found by its position, so the order of the kinds is checked too. The 777 lies
    // above the maximum of 200 and must be kept as saved, not cut down.
    const std::pair<WeaponKind, int> ammunition[] = {{WeaponKind::N_WEAPON, 200},
                                                     {WeaponKind::S_WEAPON, 150},
                                                     {WeaponKind::H_WEAPON, 777},
                                                     {WeaponKind::L_WEAPON, 200}};
    for (int i = 0; const auto& [kind, value] : ammunition) {
        const ClientBullet* stock = Me().GetBulletData(i++);
        EXPECT_EQ(stock->GetWeaponKind(), kind);
        EXPECT_EQ(stock->CurValue(), value);
        EXPECT_EQ(stock->MaxValue(), 200);
    }

    ASSERT_EQ(Me().MissionList().size(), 1u);
    EXPECT_EQ(Me().MissionList()[0]->MissionId(), 1);
    EXPECT_EQ(Me().MissionList()[0]->CurValue(), 2);
    EXPECT_FALSE(Me().MissionList()[0]->IsBoxOpened());

    // Ids start at 1 and indices at 0. Only the first challenge is completed, and only the second,
    // which is the current one, has revivals left.
    for (int id = 1; id <= 7; ++id) {
        const ClientChallenge* challenge = Me().FindChallenge(id);
        ASSERT_TRUE(challenge) << id;
        EXPECT_EQ(challenge->Index(), id - 1);
        EXPECT_EQ(challenge->IsCompleted(), id == 1) << id;
        EXPECT_EQ(challenge->ReliveRemainCount(), id == 2 ? 2 : 0) << id;
    }

    // The ids are exactly the rows of openfunction.txt that were kept above, in the same order, so
    // a row added to the shipped table does not disturb this list.
    std::vector<std::pair<int, int>> unlocks;
    for (const auto& entry : Me().GetUnlockFunction().Entries())
        unlocks.emplace_back(entry.UnlockFuncRef()->Id, entry.CurValue());
    EXPECT_THAT(unlocks, testing::ElementsAre(std::pair(1, 101), std::pair(2, 101), std::pair(3, 0), std::pair(4, 0),
                                              std::pair(11, 9), std::pair(12, 9), std::pair(13, 9), std::pair(14, 9),
                                              std::pair(15, 9), std::pair(16, 9), std::pair(17, 9)));
    // Three of these six steps are finished and three are not, so a loader that set all of them
    // alike would fail.
    for (const GuideType step : {GuideType::UseWeapon, GuideType::UseBody, GuideType::UsePet, GuideType::UseChip,
                                 GuideType::UseGiftBox, GuideType::UseChallenge})
        EXPECT_EQ(Me().GetGuide().IsFinish(step),
                  step == GuideType::UsePet || step == GuideType::UseChip || step == GuideType::UseWeapon);

    // Straight back, with the offline hours still owed: the very same entries, exit time and hours granted too. Into
    // an empty store, so that an entry that is no longer written shows as missing.
    Preferences::DeleteAll();
    Me().SaveData();
    std::vector<Entry> back;
    // The records are numbered from 1 without a gap, so the first missing key ends the list.
    for (int number = 1; Preferences::HasKey(RecordKey(number)); ++number)
        back.push_back(Stored(RecordKey(number)));
    // This does not stop the test, so the loop below can still show where the entries begin to
    // differ. It runs only as far as the shorter list, and one entry too many or too few shows as
    // a shift from that place on.
    EXPECT_EQ(back.size(), saved.size());
    EXPECT_FALSE(Preferences::HasKey("DataVersion")) << "the first layout has no version entry";
    for (std::size_t i = 0; i < std::min(back.size(), saved.size()); ++i)
        EXPECT_EQ(back[i], saved[i]);
}

} // namespace
