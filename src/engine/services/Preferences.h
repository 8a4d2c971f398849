#pragma once

#include "engine/services/PreferenceStore.h"

#include <string>
#include <string_view>

// The run's key-value store, "prefs.db" in the persistent folder. Reads and writes are in memory until `Flush`.
// An entry has one type: reading it as another gives the fallback, and writing it as another replaces it. So does a
// number in the file that fits none of the types.
namespace Engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
// The entry as it is, for a reader that tells an entry of another type from an absent one. Good until the next change.
const PreferenceStore::Value& Get(std::string_view key);

// Writing the value that an entry already has costs one lookup and leaves nothing to flush.
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

// Writes what changed in one synced transaction. A failure is logged and gives false; the file then keeps the old
// record, and the next flush tries again. The end of the run flushes too.
bool Flush();
// Takes back what changed since the last flush that succeeded in the entries whose keys begin with `keyPrefix`.
void DiscardChanges(std::string_view keyPrefix);

// For the runtime. `Open` throws an error naming the file when it cannot be read or another copy holds it.
void Open();
void Close();

} // namespace Engine::Preferences
