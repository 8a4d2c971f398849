/*
 * Saves a small record of a flag, a list of names and a float, then reads it back, in some tests
 * after damaging it. Values have keys in Preferences numbered by their place in the record, so a
 * reader must ask for them in the order they were written. SaveRecord fixes that order, and the
 * tests change single keys by hand to imitate absent, foreign or broken data.
 */
#include "engine/core/math/Math.h"
#include "engine/core/text/Json.h"
#include "engine/services/Preferences.h"
#include "player/save/SerializeReader.h"
#include "player/save/SerializeWriter.h"
#include "support/EngineTest.h"

using namespace Client;
namespace Preferences = Engine::Preferences;

namespace {

using Serialize = EngineTest;

struct Named : IDataBase {
    void ReadData(SerializeReader& sr) override { name = sr.ReadString(); }
    void SaveData(SerializeWriter& sw) const override { sw.WriteString(name); }

    std::string name;
};

void SaveRecord(const std::vector<std::string>& names)
{
    std::vector<Named> list;
    for (const std::string& name : names)
        list.emplace_back().name = name;
    SerializeWriter writer(DataVersion::Version1, 1);
    writer.WriteBool(true);
    writer.WriteData(list);
    writer.WriteFloat(0.1f);
    writer.Save();
}

TEST_F(Serialize, ARecordThatShrankReadsBackInTheNextRun)
{
    // The first record has two more names than the second, so a value left over from it could be
    // taken for part of the second.
    SaveRecord({"a", "b", "c", "d"});
    SaveRecord({"一", "two"});
    Restart();
    EXPECT_EQ(Preferences::GetInt("Version1G1D2"), 2);
    EXPECT_FALSE(Preferences::HasKey("DataVersion"));

    SerializeReader reader(1);
    // ReadData appends: one element already there plus two read gives 3, with the names at 1 and
    // 2.
    std::vector<std::shared_ptr<Named>> list(1);
    EXPECT_TRUE(reader.ReadBool());
    reader.ReadData(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1]->name + list[2]->name, "一two");
    EXPECT_EQ(reader.ReadFloat(), 0.1f);
}

TEST_F(Serialize, AnAbsentValueGivesItsDefault)
{
    // Only the third value exists, so ReadInt and ReadCount fall back to 7 and 0 while ReadBool
    // finds the 1.
    Preferences::SetInt("Version1G1D3", 1);
    // The game never writes the version of its first records, but it reads them with it all the same.
    for (const bool hasVersion : {false, true}) {
        if (hasVersion)
            Preferences::SetInt("DataVersion", 1);
        SerializeReader reader(1);
        EXPECT_EQ(reader.ReadInt(7), 7);
        EXPECT_EQ(reader.ReadCount(), 0);
        EXPECT_TRUE(reader.ReadBool());
    }
}

// Read under keys of its own, another version would look like a new game, and its first save would overwrite the
// real record.
TEST_F(Serialize, ARecordOfAnotherVersionCannotBeRead)
{
    SaveRecord({"a"});
    for (const int version : {2, 3, 0}) {
        Preferences::SetInt("DataVersion", version);
        EXPECT_THROW(SerializeReader{1}, Engine::DataError) << version;
    }
    Preferences::SetString("DataVersion", "1");
    EXPECT_THROW(SerializeReader{1}, Engine::DataError) << "a version that is no number";
}

TEST_F(Serialize, AnImpossibleCountIsADamagedRecord)
{
    SaveRecord({"a"});
    // One name and the float follow the count, so 3 asks for more than was written.
    for (const int count : {-1, 3, Engine::MaxInt}) {
        Preferences::SetInt("Version1G1D2", count);
        SerializeReader reader(1);
        reader.ReadBool();
        std::vector<Named> list;
        EXPECT_THROW(reader.ReadData(list), Engine::DataError) << count;
    }
}

} // namespace
