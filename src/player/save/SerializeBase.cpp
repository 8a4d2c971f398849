#include "player/save/SerializeBase.h"

#include "engine/core/text/Format.h"
#include "engine/core/text/Json.h"
#include "engine/services/Preferences.h"

namespace Client {

namespace {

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

// The game writes only the first version, and without the entry. A record of any other would read as a new game
// from keys of its own, and the next save would write that over the real one.
void SerializeBase::ReadVersion()
{
    if (!Engine::Preferences::HasKey(VersionKey))
        return;
    constexpr int Unknown = 0;
    const int version = Engine::Preferences::GetInt(VersionKey, Unknown);
    if (version != static_cast<int>(DataVersion::Version1))
        throw Engine::DataError(Engine::Format("it is of version {0}, which this build of the game does not read",
                                               version == Unknown ? "unknown" : std::to_string(version)));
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
