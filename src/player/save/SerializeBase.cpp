#include "player/save/SerializeBase.h"

#include "engine/services/Preferences.h"

namespace Client {

namespace {

constexpr std::string_view VersionKey = "DataVersion";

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

void SerializeBase::ReadVersion()
{
    m_Version =
        static_cast<DataVersion>(Engine::Preferences::GetInt(VersionKey, static_cast<int>(DataVersion::Version1)));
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
    return NameOf(m_Version) + 'G' + std::to_string(m_InstanceId) + 'D' + std::to_string(number);
}

} // namespace Client
