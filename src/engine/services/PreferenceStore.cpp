#include "engine/services/PreferenceStore.h"

#include "engine/core/text/Format.h"

#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

using Value = PreferenceStore::Value;

// Only the game writes the file, but a player may change it with a tool of their own.
Value Whole(std::int64_t number)
{
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return PreferenceStore::Unfit{number};
    return int(number);
}

// Infinities fit a float; SQLite keeps no "not a number".
Value Real(double number)
{
    if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max())
        return PreferenceStore::Unfit{number};
    return float(number);
}

[[noreturn]] void ThrowLastError(sqlite3* database)
{
    const bool isHeld = sqlite3_errcode(database) == SQLITE_BUSY;
    throw std::runtime_error(isHeld ? "another running copy of the game is using it" : sqlite3_errmsg(database));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : m_Database(database)
    {
        if (sqlite3_prepare_v2(database, sql, -1, &m_Statement, nullptr) != SQLITE_OK)
            ThrowLastError(database);
    }

    ~Statement() { sqlite3_finalize(m_Statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // False after the last row; the statement can then run again.
    bool Step()
    {
        const int result = sqlite3_step(m_Statement);
        if (result == SQLITE_DONE)
            sqlite3_reset(m_Statement);
        else if (result != SQLITE_ROW)
            ThrowLastError(m_Database);
        return result == SQLITE_ROW;
    }

    // A text is borrowed until the next step.
    void Bind(int parameter, const std::string& text)
    {
        sqlite3_bind_text64(m_Statement, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    void Bind(int parameter, int number) { sqlite3_bind_int(m_Statement, parameter, number); }
    void Bind(int parameter, float number) { sqlite3_bind_double(m_Statement, parameter, number); }
    void Bind(int, std::monostate) {}

    // As it was read.
    void Bind(int parameter, const PreferenceStore::Unfit& unfit)
    {
        if (const auto* whole = std::get_if<std::int64_t>(&unfit.number))
            sqlite3_bind_int64(m_Statement, parameter, *whole);
        else
            sqlite3_bind_double(m_Statement, parameter, std::get<double>(unfit.number));
    }

    std::string Text(int column) const
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Statement, column));
        return text ? std::string(text, sqlite3_column_bytes(m_Statement, column)) : std::string();
    }

    Value Read(int column) const
    {
        switch (sqlite3_column_type(m_Statement, column)) {
        case SQLITE_INTEGER: return Whole(sqlite3_column_int64(m_Statement, column));
        case SQLITE_FLOAT: return Real(sqlite3_column_double(m_Statement, column));
        // That is how SQLite stores "not a number".
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();
        default: return Text(column);
        }
    }

private:
    sqlite3* m_Database;
    sqlite3_stmt* m_Statement = nullptr;
};

void Execute(sqlite3* database, const char* sql)
{
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        ThrowLastError(database);
}

std::string FirstAnswer(sqlite3* database, const char* sql)
{
    Statement query(database, sql);
    return query.Step() ? query.Text(0) : std::string();
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file)
    : m_File(std::move(file)), m_Database(nullptr, sqlite3_close)
{
    try {
        ReadFile();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(Format("The saved game {0} cannot be opened: {1}.", m_File.string(), error.what()));
    }
}

void PreferenceStore::ReadFile()
{
    // SQLite takes a file of one byte for a new one, and would write over it.
    if (std::error_code error; std::filesystem::file_size(m_File, error) == 1)
        throw std::runtime_error("it is damaged");

    sqlite3* database = nullptr;
    const int result = sqlite3_open(m_File.c_str(), &database);
    m_Database.reset(database);
    if (result != SQLITE_OK)
        ThrowLastError(database);

    // In this mode the lock that the transaction takes is kept until the file is closed.
    Execute(database, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = FULL; BEGIN EXCLUSIVE");
    if (FirstAnswer(database, "PRAGMA integrity_check(1)") != "ok")
        throw std::runtime_error("it is damaged");
    if (FirstAnswer(database, "SELECT count(*) FROM sqlite_master") == "0")
        Execute(database, "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");

    for (Statement rows(database, "SELECT key, value FROM entries"); rows.Step();)
        m_Entries[rows.Text(0)].value = rows.Read(1);
    Execute(database, "COMMIT");
}

const Value& PreferenceStore::Get(std::string_view key) const
{
    static const Value absent;
    const auto entry = m_Entries.find(key);
    return entry == m_Entries.end() ? absent : entry->second.value;
}

PreferenceStore::Entries::value_type& PreferenceStore::Slot(std::string_view key)
{
    const auto entry = m_Entries.find(key);
    return entry != m_Entries.end() ? *entry : *m_Entries.try_emplace(std::string(key)).first;
}

void PreferenceStore::Change(Entries::value_type& slot, Value value)
{
    if (!std::exchange(slot.second.isChanged, true))
        m_Changed.emplace_back(&slot, std::move(slot.second.value));
    slot.second.value = std::move(value);
}

void PreferenceStore::Set(std::string_view key, int value)
{
    auto& slot = Slot(key);
    if (const int* old = std::get_if<int>(&slot.second.value); !old || *old != value)
        Change(slot, value);
}

void PreferenceStore::Set(std::string_view key, float value)
{
    auto& slot = Slot(key);
    const float* old = std::get_if<float>(&slot.second.value);
    if (!old || std::bit_cast<std::uint32_t>(*old) != std::bit_cast<std::uint32_t>(value))
        Change(slot, value);
}

void PreferenceStore::Set(std::string_view key, std::string_view value)
{
    auto& slot = Slot(key);
    if (const auto* old = std::get_if<std::string>(&slot.second.value); !old || *old != value)
        Change(slot, std::string(value));
}

void PreferenceStore::Delete(std::string_view key)
{
    if (const auto entry = m_Entries.find(key); entry != m_Entries.end())
        Change(*entry, {});
}

void PreferenceStore::DeleteAll()
{
    for (auto& slot : m_Entries)
        Change(slot, {});
}

void PreferenceStore::Flush()
{
    if (m_Changed.empty())
        return;
    try {
        WriteChanges();
    } catch (const std::runtime_error& error) {
        sqlite3_exec(m_Database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw std::runtime_error(Format("The game could not be saved to {0}: {1}.", m_File.string(), error.what()));
    }
    for (const auto& [slot, stored] : std::exchange(m_Changed, {}))
        slot->second.isChanged = false;
}

void PreferenceStore::DiscardChanges(std::string_view keyPrefix)
{
    std::erase_if(m_Changed, [keyPrefix](auto& change) {
        auto& [slot, stored] = change;
        if (!slot->first.starts_with(keyPrefix))
            return false;
        slot->second = {std::move(stored)};
        return true;
    });
}

void PreferenceStore::WriteChanges()
{
    sqlite3* database = m_Database.get();
    Execute(database, "BEGIN EXCLUSIVE");
    Statement write(database, "INSERT OR REPLACE INTO entries(key, value) VALUES(?, ?)");
    Statement remove(database, "DELETE FROM entries WHERE key = ?");
    for (const auto& [slot, stored] : m_Changed) {
        const Value& value = slot->second.value;
        Statement& statement = std::holds_alternative<std::monostate>(value) ? remove : write;
        statement.Bind(1, slot->first);
        std::visit([&](const auto& typed) { statement.Bind(2, typed); }, value);
        statement.Step();
    }
    Execute(database, "COMMIT");
}

} // namespace Engine
