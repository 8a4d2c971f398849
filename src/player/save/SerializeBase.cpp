#include "player/save/SerializeBase.h"

#include "engine/core/text/Format.h"
#include "engine/core/text/Json.h"
#include "engine/core/text/Strings.h"
#include "engine/services/Preferences.h"

#include <cmath>
#include <concepts>
#include <variant>

namespace Client {

namespace {

using Engine::PreferenceStore;

// Of a text that a message shows.
constexpr int ShownCharacters = 40;

enum class Kind { Whole, Real, Text };

template <class T>
constexpr Kind KindOf = std::same_as<T, int>     ? Kind::Whole
                        : std::same_as<T, float> ? Kind::Real
                                                 : Kind::Text;

// Of an entry that is there.
Kind KindOfEntry(const PreferenceStore::Value& value)
{
    if (const auto* unfit = std::get_if<PreferenceStore::Unfit>(&value))
        return std::holds_alternative<std::int64_t>(unfit->number) ? Kind::Whole : Kind::Real;
    if (std::holds_alternative<int>(value))
        return Kind::Whole;
    return std::holds_alternative<float>(value) ? Kind::Real : Kind::Text;
}

std::string NameOf(Kind kind)
{
    switch (kind) {
    case Kind::Whole: return "a whole number";
    case Kind::Real: return "a real number";
    case Kind::Text: return "a text";
    }
    return {};
}

std::string Describe(std::int64_t number)
{
    return Engine::Format("the whole number {0}", number);
}

// A float shows the digits that it has, a double more.
template <std::floating_point Real>
std::string Describe(Real number)
{
    return Engine::Format("the real number {0}", number);
}

std::string Describe(const std::string& text)
{
    const bool isLong = Engine::Utf8::Length(text) > ShownCharacters;
    return "the text '" + (isLong ? Engine::Utf8::Substring(text, 0, ShownCharacters) + "..." : text) + "'";
}

std::string Describe(const PreferenceStore::Value& value)
{
    if (const auto* unfit = std::get_if<PreferenceStore::Unfit>(&value))
        return std::visit([](auto number) { return Describe(number); }, unfit->number);
    if (const int* whole = std::get_if<int>(&value))
        return Describe(std::int64_t(*whole));
    if (const float* real = std::get_if<float>(&value))
        return Describe(*real);
    return Describe(std::get<std::string>(value));
}

std::string NameOf(DataVersion version)
{
    switch (version) {
    case DataVersion::Version1: return "Version1";
    case DataVersion::Version2: return "Version2";
    }
    return std::to_string(static_cast<int>(version));
}

} // namespace

void SerializeBase::ClearEmpty()
{
    Engine::Preferences::DeleteAll();
}

template <class T>
const T* SerializeBase::FindEntry(std::string_view key)
{
    const PreferenceStore::Value& value = Engine::Preferences::Get(key);
    if (std::holds_alternative<std::monostate>(value))
        return nullptr;
    if (const T* typed = std::get_if<T>(&value))
        return typed;
    const Kind wanted = KindOf<T>;
    // The file keeps a real number's NaN as an empty value, and so reads every empty value back as a NaN.
    if (const float* real = std::get_if<float>(&value); real && std::isnan(*real))
        throw Engine::DataError(Engine::Format("the entry {0} is empty where {1} belongs", key, NameOf(wanted)));
    if (KindOfEntry(value) != wanted)
        throw Engine::DataError(
            Engine::Format("the entry {0} holds {1} where {2} belongs", key, Describe(value), NameOf(wanted)));
    throw Engine::DataError(Engine::Format("the entry {0} holds {1}, out of the range of {2} in the record", key,
                                           Describe(value), NameOf(wanted)));
}

template const int* SerializeBase::FindEntry<int>(std::string_view key);
template const float* SerializeBase::FindEntry<float>(std::string_view key);
template const std::string* SerializeBase::FindEntry<std::string>(std::string_view key);

// The game writes only the first version, and without the entry. A record of any other would read as a new game
// from keys of its own, and the next save would write that over the real one.
void SerializeBase::ReadVersion()
{
    const int* version = FindEntry<int>(VersionKey);
    if (version && *version != static_cast<int>(DataVersion::Version1))
        throw Engine::DataError(
            Engine::Format("it is of version {0}, which this build of the game does not read", *version));
}

void SerializeBase::WriteVersion(DataVersion version)
{
    if (version == m_Version)
        return;
    m_Version = version;
    Engine::Preferences::SetInt(VersionKey, static_cast<int>(version));
}

std::string SerializeBase::GetKey()
{
    return KeyOf(++m_Sn);
}

std::string SerializeBase::KeyOf(int number) const
{
    return KeyPrefix() + std::to_string(number);
}

std::string SerializeBase::KeyPrefix() const
{
    return NameOf(m_Version) + 'G' + std::to_string(m_InstanceId) + 'D';
}

} // namespace Client
