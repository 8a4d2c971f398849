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
    SaveRecord({"a", "b", "c", "d"});
    SaveRecord({"一", "two"});
    Restart();
    EXPECT_EQ(Preferences::GetInt("Version1G1D2"), 2);
    EXPECT_FALSE(Preferences::HasKey("DataVersion"));

    SerializeReader reader(1);
    std::vector<std::shared_ptr<Named>> list(1);
    EXPECT_TRUE(reader.ReadBool());
    reader.ReadData(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1]->name + list[2]->name, "一two");
    EXPECT_EQ(reader.ReadFloat(), 0.1f);
}

TEST_F(Serialize, AnAbsentValueGivesItsDefaultAndTheVersionIsPartOfTheKey)
{
    Preferences::SetInt("DataVersion", 3);
    Preferences::SetInt("Version1G1D1", 9);
    Preferences::SetInt("3G1D3", 5);
    SerializeReader reader(1);
    EXPECT_EQ(reader.ReadInt(7), 7);
    EXPECT_EQ(reader.ReadCount(), 0);
    EXPECT_TRUE(reader.ReadBool());
}

TEST_F(Serialize, AnImpossibleCountIsADamagedRecord)
{
    SaveRecord({"a"});
    for (const int count : {-1, 3, Engine::MaxInt}) {
        Preferences::SetInt("Version1G1D2", count);
        SerializeReader reader(1);
        reader.ReadBool();
        std::vector<Named> list;
        EXPECT_THROW(reader.ReadData(list), Engine::DataError) << count;
    }
}

} // namespace
