/*
 * Opens a zip archive through libzip, from a file or from memory, and indexes its entries by
 * lower-case name. Both constructors go through OpenArchive and then ListEntries; Find and Read
 * use the index built there. Failures reported by libzip become DataErrors with its message.
 */
#include "engine/services/bundles/ZipReader.h"

#include "engine/core/text/Json.h"
#include "engine/core/text/Strings.h"

#include <zip.h>

#include <memory>

namespace Engine {

namespace {

// A few kilobytes of a hostile file can unpack to gigabytes.
constexpr zip_uint64_t LargestEntry = 128 << 20;

template <class MakeSource>
zip_t* OpenArchive(MakeSource makeSource)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = makeSource(&error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    // Copied before zip_error_fini, which releases the text.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) {
        // A successful open takes over the source; after a failed one it is still ours to free.
        zip_source_free(source);
        throw DataError(reason);
    }
    return archive;
}

} // namespace

ZipReader::ZipReader(const std::filesystem::path& file)
{
    // The error code is ignored on purpose: for a missing file is_empty gives false, and the open
    // below reports the reason.
    if (std::error_code error; std::filesystem::is_empty(file, error))
        throw DataError("The file is empty");
    m_Archive = OpenArchive([&](zip_error_t* error) { return zip_source_file_create(file.c_str(), 0, -1, error); });
    ListEntries();
}

ZipReader::ZipReader(std::string bytes) : m_Bytes(std::move(bytes))
{
    if (m_Bytes.empty())
        throw DataError("The file is empty");
    // The 0 leaves the buffer's ownership here. libzip reads from it in place, so m_Bytes must
    // stay unchanged while the archive is open.
    m_Archive = OpenArchive(
        [this](zip_error_t* error) { return zip_source_buffer_create(m_Bytes.data(), m_Bytes.size(), 0, error); });
    ListEntries();
}

ZipReader::~ZipReader()
{
    // Closes without writing anything back.
    zip_discard(m_Archive);
}

void ZipReader::ListEntries()
{
    const zip_int64_t count = zip_get_num_entries(m_Archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(m_Archive, index, 0);
        // An unreadable name still takes a slot, because positions in m_Names must equal the
        // archive's indices.
        m_Names.emplace_back(name ? name : "");
        // Keeps the first of names that differ in case alone: with "A.txt" before "a.txt", both
        // spellings find "A.txt".
        m_Indices.try_emplace(ToLower(m_Names.back()), index);
    }
}

const std::string* ZipReader::Find(std::string_view name) const
{
    const auto index = m_Indices.find(ToLower(name));
    return index == m_Indices.end() ? nullptr : &m_Names[index->second];
}

std::string ZipReader::Read(std::string_view name) const
{
    const auto index = m_Indices.find(ToLower(name));
    if (index == m_Indices.end())
        throw DataError("There is no such entry");

    zip_stat_t status;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_Archive, index->second, 0),
                                                                  zip_fclose);
    if (!file || zip_stat_index(m_Archive, index->second, 0, &status) != 0)
        throw DataError(zip_strerror(m_Archive));
    // Tested before the buffer is allocated, as the size is merely what the archive states.
    if (status.size > LargestEntry)
        throw DataError("The entry is too large");

    // Asking for one byte more runs into the end, where the checksum is tested.
    std::string bytes(status.size + 1, '\0');
    // For a stated size of 5, the buffer has 6 bytes: a longer entry gives 6 and a shorter one
    // less than 5, and both fail the comparison below.
    const zip_int64_t size = zip_fread(file.get(), bytes.data(), bytes.size());
    // The second read can overwrite the extra last byte alone, which is dropped at the end.
    if (size < 0 || zip_fread(file.get(), &bytes.back(), 1) < 0)
        throw DataError(zip_file_strerror(file.get()));
    if (zip_uint64_t(size) != status.size)
        throw DataError("The entry is not as long as it says");
    bytes.pop_back();
    return bytes;
}

} // namespace Engine
