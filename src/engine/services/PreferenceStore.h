#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;

namespace Engine {

// Typed entries in memory, backed by the table entries(key, value) of an SQLite file that it keeps locked.
class PreferenceStore {
public:
    // A number in the file that none of the types holds: a whole number beyond 32 bits, or a real number beyond the
    // range of a float. It tells that the entry is there and what it holds, and is written back only when something
    // sets the entry anew.
    struct Unfit {
        std::variant<std::int64_t, double> number;
        auto operator<=>(const Unfit&) const = default;
    };

    // Empty for a key that is absent.
    using Value = std::variant<std::monostate, int, float, std::string, Unfit>;

    // Throws, leaving the file as it is, when it is damaged or in use.
    explicit PreferenceStore(std::filesystem::path file);

    const Value& Get(std::string_view key) const;
    void Set(std::string_view key, int value);
    void Set(std::string_view key, float value);
    void Set(std::string_view key, std::string_view value);
    void Delete(std::string_view key);
    void DeleteAll();

    // All changes or none; after an error they are still waiting.
    void Flush();
    // The entries whose keys begin with `keyPrefix` back to what the file holds; the other changes still wait.
    void DiscardChanges(std::string_view keyPrefix);

private:
    struct Entry {
        Value value;
        bool isChanged = false;
    };

    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    using Entries = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    void ReadFile();
    void WriteChanges();
    Entries::value_type& Slot(std::string_view key);
    void Change(Entries::value_type& slot, Value value);

    std::filesystem::path m_File;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Database;
    // A deleted entry stays, empty, so that pointers to entries hold.
    Entries m_Entries;
    // Each with the value that the file has for it.
    std::vector<std::pair<Entries::value_type*, Value>> m_Changed;
};

} // namespace Engine
