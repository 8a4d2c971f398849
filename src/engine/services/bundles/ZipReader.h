#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct zip;

namespace Engine {

// The entries of a zip file, found whatever their case. Damage is a DataError.
class ZipReader {
public:
    explicit ZipReader(const std::filesystem::path& file);
    explicit ZipReader(std::string bytes);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    const std::vector<std::string>& Names() const { return m_Names; }
    // The name as it is stored, or null.
    const std::string* Find(std::string_view name) const;
    std::string Read(std::string_view name) const;

private:
    void ListEntries();

    std::string m_Bytes;
    zip* m_Archive = nullptr;
    std::vector<std::string> m_Names;
    std::unordered_map<std::string, std::size_t> m_Indices;
};

} // namespace Engine
