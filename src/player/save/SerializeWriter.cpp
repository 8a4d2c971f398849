/*
 * Stores values under consecutively numbered keys, so the order of the calls alone decides where
 * each one lands, until Save flushes them or Discard takes them back.
 */
#include "player/save/SerializeWriter.h"

#include "engine/services/Preferences.h"

namespace Client {

SerializeWriter::SerializeWriter(DataVersion version, int instanceId) : SerializeBase(instanceId)
{
    WriteVersion(version);
}

void SerializeWriter::WriteInt(int value)
{
    Engine::Preferences::SetInt(GetKey(), value);
}

void SerializeWriter::WriteFloat(float value)
{
    Engine::Preferences::SetFloat(GetKey(), value);
}

void SerializeWriter::WriteString(const std::string& value)
{
    Engine::Preferences::SetString(GetKey(), value);
}

bool SerializeWriter::Save()
{
    return Engine::Preferences::Flush();
}

void SerializeWriter::Discard() const
{
    // The version entry does not begin with the record's prefix, so it is taken back separately.
    Engine::Preferences::DiscardChanges(KeyPrefix());
    Engine::Preferences::DiscardChanges(VersionKey);
}

} // namespace Client
