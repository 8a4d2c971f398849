/*
 * Checks that preferences survive restarts with their types, and that the stored record is
 * replaced whole or left alone when a flush runs out of room, its process is killed, a second copy
 * opens the file or the file is damaged. Most tests go through Preferences in a running engine,
 * where Restart and Stop also save pending changes; the others open PreferenceStore or the file
 * itself. Failures are provoked for real, by limiting how large a file may grow and by killing a
 * forked writer.
 */
#include "engine/services/Preferences.h"

#include "engine/core/Files.h"
#include "engine/services/Device.h"
#include "engine/services/PreferenceStore.h"
#include "support/EngineTest.h"
#include "support/StoreFile.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Large enough to spread the record over much of the file, so that a writer can be stopped, or
// bytes overwritten, in the middle of it.
constexpr int RecordSize = 3000;

// Gives all entries the same number, so a record mixed from two generations would show more than
// one value.
void WriteRecord(PreferenceStore& store, int generation)
{
    for (int i = 0; i < RecordSize; ++i)
        store.Set("value" + std::to_string(i), generation);
}

// Gathers the distinct values of the record. A single element means that all entries come from the
// same generation.
std::set<PreferenceStore::Value> ValuesOfRecord(const std::filesystem::path& file)
{
    const PreferenceStore store(file);
    std::set<PreferenceStore::Value> values;
    for (int i = 0; i < RecordSize; ++i)
        values.insert(store.Get("value" + std::to_string(i)));
    return values;
}

// While it lives, a write beyond `bytes` into any file raises SIGXFSZ and fails, much as on a full disk.
class FileSizeLimit {
public:
    // The handler goes in before the limit is lowered, because the default action of SIGXFSZ ends
    // the process. Only the soft limit changes: an ordinary process could not raise the hard one
    // again.
    FileSizeLimit(rlim_t bytes, void (*onExcess)(int)) : m_OldHandler(std::signal(SIGXFSZ, onExcess))
    {
        getrlimit(RLIMIT_FSIZE, &m_OldLimit);
        const rlimit limit{bytes, m_OldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    // Undoes the steps in reverse, so the low limit is never in force with the old handler.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_OldLimit);
        std::signal(SIGXFSZ, m_OldHandler);
    }

private:
    void (*m_OldHandler)(int);
    rlimit m_OldLimit{};
};

// Runs `work` in a process of its own, and gives its wait status.
int InAnotherProcess(const std::function<int()>& work)
{
    // The child gets a copy of the test's memory, and a limit or signal handler set there does not
    // touch the parent. _exit skips the exit handlers and buffered output inherited from the
    // parent.
    const pid_t child = fork();
    if (child == 0)
        _exit(work());
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

class PreferencesTest : public EngineTest {
protected:
    static std::filesystem::path File() { return Device::PersistentPath() / "prefs.db"; }
};

} // namespace

TEST_F(PreferencesTest, KeepsTypedEntriesFromOneRunToTheNext)
{
    // Six bytes for the two characters, then a zero byte, a space and two digits make ten. The
    // length must be given, or the string would end at the zero. The space keeps the digits out of
    // the octal escape.
    const std::string text("钢铁\0 42", 10);
    Preferences::SetInt("int", std::numeric_limits<int>::min());
    Preferences::SetFloat("whole float", 3);
    Preferences::SetFloat("nan", std::nanf(""));
    Preferences::SetString("text", text);
    Preferences::SetString("digits", "42");
    Preferences::SetString("empty", "");
    Preferences::SetString("retyped", "7");
    Preferences::SetInt("deleted", 1);
    ASSERT_TRUE(Preferences::Flush());
    // These two changes come after the flush, so they reach the next run only if stopping saves
    // them too. One of them also turns a stored string into a float.
    Preferences::SetFloat("retyped", 0.1f);
    Preferences::DeleteKey("deleted");
    Restart();

    EXPECT_EQ(Preferences::GetInt("int"), std::numeric_limits<int>::min());
    EXPECT_EQ(Preferences::GetFloat("whole float"), 3);
    // A float with a whole value must not come back as an int.
    EXPECT_EQ(Preferences::GetInt("whole float", -1), -1);
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
    EXPECT_EQ(Preferences::GetString("text"), text);
    EXPECT_EQ(Preferences::GetString("digits"), "42");
    EXPECT_EQ(Preferences::GetString("empty", "absent"), "");
    EXPECT_EQ(Preferences::GetFloat("retyped"), 0.1f);
    EXPECT_FALSE(Preferences::HasKey("deleted"));

    // What is set after clearing everything must survive the clearing when both are saved
    // together.
    Preferences::DeleteAll();
    Preferences::SetInt("int", 5);
    Restart();
    EXPECT_FALSE(Preferences::HasKey("text"));
    EXPECT_EQ(Preferences::GetInt("int"), 5);
}

// Such numbers come only from a player's own tool. The record's reader refuses them; the other users take the fallback.
TEST_F(PreferencesTest, ANumberThatFitsNoTypeGivesTheFallbackAndIsKeptAsItIs)
{
    using Unfit = PreferenceStore::Unfit;
    const auto file = File();
    Preferences::SetInt("other", 1);
    Stop();
    // The integers lie around the limits of a 32-bit int: -2147483648 still fits, one less does
    // not. A float reaches about 3.4028e38, so 3.4e38 fits and -3.5e38 does not. 9e999 is too
    // large even for a double and becomes infinity, which a float can hold.
    const std::pair<std::string, PreferenceStore::Value> numbers[] = {
        {"5000000000", Unfit{std::int64_t{5'000'000'000}}},
        {"-2147483649", Unfit{std::int64_t{-2'147'483'649}}},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"1e300", Unfit{1e300}},
        {"-3.5e38", Unfit{-3.5e38}},
        {"3.4e38", 3.4e38f},
        {"9e999", std::numeric_limits<float>::infinity()},
    };
    std::map<std::string, std::string> stored;
    for (const auto& [literal, value] : numbers) {
        StoreFile::Set(file, literal, literal);
        // Notes type and value as they stand in the file before the engine sees them, in the form
        // "integer 2", for comparison at the end.
        stored[literal] = StoreFile::Get(file, literal);
    }
    Restart();

    for (const auto& [key, value] : numbers) {
        EXPECT_EQ(Preferences::Get(key), value) << key;
        EXPECT_TRUE(Preferences::HasKey(key)) << key;
        if (std::holds_alternative<Unfit>(value)) {
            EXPECT_EQ(Preferences::GetInt(key, -1), -1) << key;
            EXPECT_EQ(Preferences::GetFloat(key, -1), -1) << key;
            EXPECT_EQ(Preferences::GetString(key, "?"), "?") << key;
        }
    }
    // A change taken back, or one to another entry, leaves them; setting one anew replaces it.
    Preferences::SetInt("5000000000", 5);
    // Once the new value is discarded, the number that fits no type must remain in the file, not
    // the 5.
    Preferences::DiscardChanges("5000000000");
    Preferences::SetInt("other", 2);
    Preferences::SetFloat("1e300", 6);
    Stop();
    stored["1e300"] = "real 6.0";
    for (const auto& [key, value] : stored)
        EXPECT_EQ(StoreFile::Get(file, key), value) << key;
    EXPECT_EQ(StoreFile::Get(file, "other"), "integer 2");
}

TEST_F(PreferencesTest, WritesNothingWhenNothingHasChanged)
{
    const auto save = [] {
        Preferences::SetInt("int", 1);
        Preferences::SetFloat("float", 2);
        Preferences::SetString("text", "3");
        return Preferences::Flush();
    };
    save();
    // With a limit of zero bytes any write to a file fails, so a flush that succeeds cannot have
    // written. SIG_IGN turns the signal into an ordinary write error.
    const FileSizeLimit noRoom(0, SIG_IGN);
    EXPECT_TRUE(save());
}

TEST_F(PreferencesTest, AFailedFlushKeepsTheOldRecordAndIsTriedAgain)
{
    const std::string large(200'000, 'x');
    Preferences::SetInt("money", 1);
    Preferences::Flush();
    Preferences::SetInt("money", 2);
    Preferences::SetString("large", large);
    {
        // Room for 100,000 bytes cannot hold a string of 200,000, so the flush fails partway.
        const FileSizeLimit littleRoom(large.size() / 2, SIG_IGN);
        EXPECT_FALSE(Preferences::Flush());
    }
    EXPECT_EQ(TakeErrors("prefs.db"), 1);
    EXPECT_THROW(PreferenceStore{File()}, std::runtime_error) << "the file must stay locked";

    // The original is locked, so its folder is copied, with whatever journal lies beside the file,
    // and the copy is opened. It must still show the value of the last successful flush.
    const TemporaryFolder snapshot;
    std::filesystem::copy(Device::PersistentPath(), snapshot.Path());
    EXPECT_EQ(PreferenceStore(snapshot.Path() / "prefs.db").Get("money"), PreferenceStore::Value(1));

    // Nothing is set again here: the failed flush must have kept its changes pending.
    EXPECT_TRUE(Preferences::Flush());
    Restart();
    EXPECT_EQ(Preferences::GetInt("money"), 2);
    EXPECT_EQ(Preferences::GetString("large"), large);
}

TEST_F(PreferencesTest, ChangesTakenBackByPrefixLeaveTheOthersToTheNextFlush)
{
    Preferences::SetInt("record1", 1);
    Preferences::SetInt("record2", 1);
    Preferences::Flush();
    // One change of each kind, to an existing entry, by deletion and by a new entry, and then one
    // whose key lacks the prefix.
    Preferences::SetInt("record1", 2);
    Preferences::DeleteKey("record2");
    Preferences::SetString("record3", "new");
    Preferences::SetInt("sound", 0);
    Preferences::DiscardChanges("record");
    EXPECT_EQ(Preferences::GetInt("record1"), 1);
    EXPECT_EQ(Preferences::GetInt("record2"), 1);
    EXPECT_FALSE(Preferences::HasKey("record3"));

    // Discarding must not stop a later change to the same key from being saved.
    Preferences::SetInt("record2", 3);
    EXPECT_TRUE(Preferences::Flush());
    Restart();
    EXPECT_EQ(Preferences::GetInt("record1"), 1);
    EXPECT_EQ(Preferences::GetInt("record2"), 3);
    EXPECT_FALSE(Preferences::HasKey("record3"));
    EXPECT_EQ(Preferences::GetInt("sound", -1), 0);
}

TEST(PreferenceStore, AWriterKilledMidFlushLeavesTheOldRecord)
{
    const TemporaryFolder folder;
    const auto file = folder.Path() / "prefs.db";
    {
        PreferenceStore store(file);
        WriteRecord(store, 1);
        store.Flush();
    }

    // The writer dies at a given byte: first while it writes the journal, later with the file itself half changed.
    const std::string original = Files::Read(file);
    int halfWritten = 0;
    // The steps are a third of the file's size, up to three times that size. With a file of 90,000
    // bytes the writer would die at 100, 30,100, 60,100 and so on up to 240,100.
    for (std::size_t fatalByte = 100; fatalByte < 3 * original.size(); fatalByte += original.size() / 3) {
        const int status = InAnotherProcess([&] {
            PreferenceStore store(file);
            WriteRecord(store, 2);
            // The padding alone is larger than any of the limits, so no writer can finish its
            // flush.
            store.Set("padding", std::string(3 * original.size(), 'x'));
            // Set only now, so that it strikes during the flush. SIGKILL cannot be handled, so the
            // store gets no chance to tidy up.
            const FileSizeLimit limit(fatalByte, [](int) { std::raise(SIGKILL); });
            store.Flush();
            return 0;
        });
        ASSERT_TRUE(WIFSIGNALED(status)) << fatalByte;
        // The raw bytes must be compared first: reading through the store brings back the old
        // record and would hide that the file was half changed.
        halfWritten += Files::Read(file) != original;
        EXPECT_THAT(ValuesOfRecord(file), testing::ElementsAre(1)) << fatalByte;
    }
    // Without this the test could pass with every writer dying before it touched the file itself.
    EXPECT_GT(halfWritten, 0);
}

TEST_F(PreferencesTest, ASecondCopyIsRefused)
{
    const auto file = File();
    // The message must name the file and tell that another copy has it.
    const auto isRefused = ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(file.string()), HasSubstr("another")));
    EXPECT_THAT([&] { PreferenceStore{file}; }, isRefused);
    // Also when this copy has only read the file so far.
    Restart();
    EXPECT_THAT([&] { PreferenceStore{file}; }, isRefused);
}

TEST_F(PreferencesTest, ADamagedStoreEndsTheStartAndIsLeftAsItIs)
{
    for (int i = 0; i < RecordSize; ++i)
        Preferences::SetInt("value" + std::to_string(i), i);
    const auto file = File();
    // Stopping saves the entries and lets go of the file, which is then read and overwritten
    // directly.
    Stop();

    const std::string good = Files::Read(file);
    // Too short, no database at all, cut off early, cut in half, and of full length with 5000
    // bytes overwritten in the middle.
    const std::string damages[] = {"x", "this is no database", good.substr(0, 60), good.substr(0, good.size() / 2),
                                   std::string(good).replace(good.size() / 2, 5000, 5000, '\xff')};
    for (const std::string& damaged : damages) {
        Files::Write(file, damaged);
        EXPECT_THAT([&] { Runtime{m_Settings}; }, ThrowsMessage<std::runtime_error>(HasSubstr(file.string())))
            << damaged.size();
        // The refused start must not have repaired, emptied or replaced the file. Comparing inside
        // EXPECT_TRUE keeps a failure from printing both contents.
        EXPECT_TRUE(Files::Read(file) == damaged) << damaged.size();
    }
}
