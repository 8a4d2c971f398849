/*
 * Routes free functions to one PreferenceStore that exists from Open to Close. Access goes through
 * Store(), which refuses it outside that span, and typed reads go through Find, which matches the
 * held type exactly. Close flushes once more before it lets the store go.
 */
#include "engine/services/Preferences.h"

#include "engine/core/Logger.h"
#include "engine/services/Device.h"
#include "engine/services/PreferenceStore.h"

#include <optional>

namespace Engine::Preferences {

namespace {

// Not run-local: what the run leaves behind may still write to it while it is being destroyed.
std::optional<PreferenceStore> s_Store;

PreferenceStore& Store()
{
    if (!s_Store)
        throw std::logic_error("The preferences are used outside a run");
    return *s_Store;
}

template <class T>
const T* Find(std::string_view key)
{
    // get_if gives null for another type, so an int 3 read through GetFloat yields the fallback;
    // nothing is converted.
    return std::get_if<T>(&Get(key));
}

} // namespace

int GetInt(std::string_view key, int fallback)
{
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback)
{
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

const PreferenceStore::Value& Get(std::string_view key)
{
    return Store().Get(key);
}

void SetInt(std::string_view key, int value)
{
    Store().Set(key, value);
}

void SetFloat(std::string_view key, float value)
{
    Store().Set(key, value);
}

void SetString(std::string_view key, std::string_view value)
{
    Store().Set(key, value);
}

bool HasKey(std::string_view key)
{
    // Absence is the monostate alternative, so a number that fits none of the types still counts
    // as present.
    return !Find<std::monostate>(key);
}

void DeleteKey(std::string_view key)
{
    Store().Delete(key);
}

void DeleteAll()
{
    Store().DeleteAll();
}

bool Flush()
{
    // Store() throws a logic_error outside a run, which is no runtime_error and so passes this
    // catch to the caller.
    try {
        Store().Flush();
        return true;
    } catch (const std::runtime_error& error) {
        Logger::Error(error.what());
        return false;
    }
}

void DiscardChanges(std::string_view keyPrefix)
{
    Store().DiscardChanges(keyPrefix);
}

void Open()
{
    s_Store.emplace(Device::PersistentPath() / "prefs.db");
}

void Close()
{
    // Without this check, closing when nothing is open would throw from Store().
    if (s_Store)
        Flush();
    s_Store.reset();
}

} // namespace Engine::Preferences
