/*
 * Reads and writes single entries of an SQLite file, opening and closing it within each call. The
 * key is bound as a parameter, while the value to set becomes part of the statement, so that the
 * way it is written decides its type.
 */
#include "support/StoreFile.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace StoreFile {

namespace {

using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Database Open(const std::filesystem::path& file)
{
    sqlite3* database = nullptr;
    // Without the flag to create, a missing file is an error and not a new, empty database.
    const int result = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite can hand out a handle even when opening fails. It is owned before the check, so that
    // it is closed on a throw and can still supply the message.
    Database opened(database, sqlite3_close);
    if (result != SQLITE_OK)
        throw std::runtime_error(file.string() + ": " + sqlite3_errmsg(database));
    return opened;
}

Statement Prepare(sqlite3* database, const std::string& sql, std::string_view key)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(database));
    // Parameters count from 1. SQLite copies the key, so the statement does not depend on the
    // caller's buffer.
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    return {statement, sqlite3_finalize};
}

} // namespace

void Set(const std::filesystem::path& file, std::string_view key, std::string_view literal)
{
    const Database database = Open(file);
    const std::string sql = "INSERT OR REPLACE INTO entries(key, value) VALUES(?, " + std::string(literal) + ")";
    // Declared after the database and so finalized before it; `sqlite3_close` refuses while a
    // statement is open.
    const Statement statement = Prepare(database.get(), sql, key);
    if (sqlite3_step(statement.get()) != SQLITE_DONE)
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(database.get()));
}

std::string Get(const std::filesystem::path& file, std::string_view key)
{
    const Database database = Open(file);
    // `quote` writes the value as an SQL literal, so the text 463 reads "text '463'" and cannot be
    // mistaken for the number.
    const Statement statement =
        Prepare(database.get(), "SELECT typeof(value) || ' ' || quote(value) FROM entries WHERE key = ?", key);
    if (sqlite3_step(statement.get()) != SQLITE_ROW)
        return {};
    // The characters belong to the statement, so they are copied into the result before it is
    // finalized.
    return reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
}

} // namespace StoreFile
