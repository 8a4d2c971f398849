#include "player/save/SerializeReader.h"

#include "engine/core/math/Math.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Json.h"
#include "engine/services/Preferences.h"

namespace Client {

SerializeReader::SerializeReader(int instanceId) : SerializeBase(instanceId)
{
    ReadVersion();
}

int SerializeReader::ReadInt(int defaultValue)
{
    const int* value = FindEntry<int>(GetKey());
    return value ? *value : defaultValue;
}

float SerializeReader::ReadFloat(float defaultValue)
{
    const float* value = FindEntry<float>(GetKey());
    return value ? *value : defaultValue;
}

std::string SerializeReader::ReadString(const std::string& defaultValue)
{
    const std::string* value = FindEntry<std::string>(GetKey());
    return value ? *value : defaultValue;
}

// The game writes a flag as 1 or 0. Any other number was put there by hand, and is no more a flag than a text is.
bool SerializeReader::ReadBool(bool defaultValue)
{
    const std::string key = GetKey();
    const int* value = FindEntry<int>(key);
    if (!value)
        return defaultValue;
    if (*value != 0 && *value != 1)
        throw Engine::DataError(
            Engine::Format("the entry {0} holds the whole number {1} where a flag of 0 or 1 belongs", key, *value));
    return *value == 1;
}

int SerializeReader::ReadCount()
{
    const int count = ReadInt();
    // Every element has at least one value, and a record has no gaps.
    if (count < 0 || (count > 0 && !Engine::Preferences::HasKey(KeyOf(Engine::SaturatingAdd(Sn(), count)))))
        throw Engine::DataError(Engine::Format("the entry {0} gives a list {1} items", KeyOf(Sn()), count));
    return count;
}

} // namespace Client
