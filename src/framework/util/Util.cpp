/*
 * Mostly forwards to the engine's preferences, device, random and log services. The part with
 * logic of its own reads numbers out of std::any: Int builds on Long, and Long and Float on
 * Number, which tries one type after another.
 */
#include "framework/util/Util.h"

#include "engine/core/RunLocal.h"
#include "engine/core/math/Math.h"
#include "engine/core/math/Random.h"
#include "engine/services/Device.h"
#include "engine/services/Preferences.h"
#include "engine/services/bundles/Bundle.h"
#include "framework/Log.h"

#include <cmath>

namespace Framework::Util {

namespace {

Engine::RunLocal<int> s_UniqueRpcId;

// A long double holds every 64-bit integer exactly on the desktop, and doubles everywhere.
template <class Type, class... Others>
long double Unbox(const std::any& value)
{
    // The pointer form of any_cast gives null unless the type matches exactly, so each type is
    // tried in turn.
    if (const auto* number = std::any_cast<Type>(&value))
        return *number;
    // Once the types run out, the value must be a std::string; any_cast throws for anything else,
    // and stold for text that does not begin with a number. The branch has to be constexpr because
    // Unbox cannot be instantiated with an empty list.
    if constexpr (sizeof...(Others) > 0)
        return Unbox<Others...>(value);
    else
        return std::stold(std::any_cast<const std::string&>(value));
}

long double Number(const std::any& value)
{
    return Unbox<int, unsigned, std::int64_t, float, double, bool>(value);
}

} // namespace

void SetPlayerPrefs(std::string_view key, std::string_view value)
{
    Engine::Preferences::SetString(key, value);
}

std::string GetPlayerPrefs(std::string_view key)
{
    return Engine::Preferences::GetString(key);
}

bool HasKey(std::string_view key)
{
    return Engine::Preferences::HasKey(key);
}

void DelPlayerPrefs(std::string_view key)
{
    Engine::Preferences::DeleteKey(key);
}

void DelAllPlayerPrefs()
{
    Engine::Preferences::DeleteAll();
}

void SavePlayerPrefs()
{
    Engine::Preferences::Flush();
}

std::string GetDeviceUniqueIdentifier()
{
    return Engine::Device::UniqueIdentifier();
}

bool NetAvailable()
{
    return Engine::Device::InternetReachability() != Engine::Reachability::NotReachable;
}

bool IsWifi()
{
    return Engine::Device::InternetReachability() == Engine::Reachability::LocalAreaNetwork;
}

void ClearMemory()
{
    Engine::Bundle::ReleaseUnusedAssets();
}

int Int(const std::any& value)
{
    return Engine::Saturate(Long(value));
}

std::int64_t Long(const std::any& value)
{
    // Rounds in the current mode, by default to the nearest with ties to even: 2.5 gives 2 and 3.5
    // gives 4.
    return std::llrint(Number(value));
}

float Float(const std::any& value)
{
    // 1.236 becomes 123.6, rounds to 124 and returns as 1.24.
    return static_cast<float>(std::nearbyint(Number(value) * 100) / 100);
}

int Random(int min, int max)
{
    return Engine::Random::Range(min, max);
}

float Random(float min, float max)
{
    return Engine::Random::Range(min, max);
}

std::string Uid(std::string_view uid)
{
    // "a_b_12" gives "12", a text without "_" comes back whole, and one that ends in "_" gives an
    // empty string.
    const auto last = uid.rfind('_');
    return std::string(last == uid.npos ? uid : uid.substr(last + 1));
}

std::int64_t GetTime()
{
    return Engine::DateTime::UtcNow().SinceEpoch().count();
}

int GetUniqueRpcId()
{
    // Incremented before it is returned, so the first id is 1 and 0 is not handed out at the
    // start.
    return ++*s_UniqueRpcId;
}

void ShowLog(std::string_view text)
{
    Log::Show(text);
}

void ShowWarning(std::string_view text)
{
    Log::ShowWarning(text);
}

void ShowError(std::string_view text)
{
    Log::ShowError(text);
}

} // namespace Framework::Util
