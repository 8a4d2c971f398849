#pragma once

#include <string>
#include <string_view>

namespace Client {

enum class DataVersion { Version1 = 1, Version2 = 2 };

// One pass over a record in the preference store, which holds one entry for each value: "Version1G1D1", ...
class SerializeBase {
public:
    DataVersion GetVersion() const { return m_Version; }
    int GetInstanceId() const { return m_InstanceId; }

    // Deletes the whole preference store, not only the record.
    static void ClearEmpty();

protected:
    explicit SerializeBase(int instanceId) : m_InstanceId(instanceId) {}
    ~SerializeBase() = default;

    // Throws a DataError when the record is of a version that this build does not write.
    void ReadVersion();
    // The entry under `key` as the record keeps it (an int, a float or a text), or null when it is absent. One of
    // another kind, or a number that fits none, throws a DataError naming the key and what the entry holds: read as
    // a default, it would be saved over what the player had.
    template <class T>
    static const T* FindEntry(std::string_view key);
    void WriteVersion(DataVersion version);
    // The key of the next value.
    std::string GetKey();
    std::string KeyOf(int number) const;
    // Every key of the record begins with it: "Version1G1D".
    std::string KeyPrefix() const;
    // The number of the last value read or written.
    int Sn() const { return m_Sn; }

    // The entry of the record's version, absent for the first.
    static constexpr std::string_view VersionKey = "DataVersion";

private:
    DataVersion m_Version = DataVersion::Version1;
    int m_InstanceId;
    int m_Sn = 0;
};

} // namespace Client
