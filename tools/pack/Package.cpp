/*
 * Collects named bytes into bundles, zips them and works out the set of output files. BundleDraft
 * takes the entries and notes the texts in them that look like asset paths; Manifest matches those
 * notes with the entries of all bundles to learn which bundle needs which. Package::Assemble zips
 * the finished drafts, lists the streamed files with their hashes and derives the version from
 * that list and the builtin bundle. SyncFolder then brings a folder on disk in line with such a
 * map.
 */
#include "pack/Package.h"

#include "engine/core/Files.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Strings.h"
#include "engine/services/Ciphers.h"
#include "pack/Sources.h"

#include <zip.h>

#include <memory>

namespace Pack {

using Engine::Json;

namespace {

constexpr std::size_t VersionDigits = 12;

Json Manifest(const std::map<std::string, BundleDraft>& bundles)
{
    // An atlas and a bundle of templates may share their name, so one name can lead to both.
    std::multimap<std::string, std::string> owners;
    // The key has the form of a mention: entry "Gold.sprite" of "game_quorra/atlas/coins.vbund"
    // becomes "coins/gold". An entry without a dot keeps its whole name, as substr then gets npos
    // for its length.
    for (const auto& [path, bundle] : bundles)
        for (const auto& [entry, bytes] : bundle.Entries())
            owners.emplace(Engine::ToLower(Path(path).stem().string() + "/" + entry.substr(0, entry.rfind('.'))), path);

    Json::Object dependencies;
    for (const auto& [path, bundle] : bundles) {
        std::set<std::string> needed;
        // A mention without an owner is passed over, since NoteMentions takes in texts that merely
        // contain a slash.
        for (const std::string& mention : bundle.Mentions())
            for (auto [owner, end] = owners.equal_range(mention); owner != end; ++owner)
                needed.insert(owner->second);
        // A bundle's assets may mention one another, and it must not depend on itself.
        needed.erase(path);
        dependencies.emplace_back(path, Json::Array(needed.begin(), needed.end()));
    }
    return Json::Object{{"bundles", dependencies}, {"variants", Json::Array()}};
}

} // namespace

// Entries are stored as they are: pictures and sounds are compressed already, and the rest is small.
std::string Zip(const FileMap& entries)
{
    // A fixed date, noon of 1 January 2000, keeps the bytes reproducible. It is given in local time, as zip stores it.
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    // With tm_isdst at -1, mktime itself finds out whether summer time applies.
    const std::time_t time = std::mktime(&date);

    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
    if (!archive)
        throw std::runtime_error("cannot start a zip file");
    // A successful open hands the archive our one reference to the buffer, which zip_close gives
    // up. This second reference keeps the buffer alive for reading afterwards and is the one that
    // the unique_ptr frees. It must not be taken before the open has succeeded, or a failure would
    // leave one too many.
    zip_source_keep(buffer.get());

    const auto require = [&](bool succeeded) {
        if (succeeded)
            return;
        // The text belongs to the archive, so it is copied before the archive is discarded.
        const std::string reason = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("cannot make a zip file: " + reason);
    };
    for (const auto& [name, bytes] : entries) {
        // The final 0 means that libzip neither copies nor frees the bytes. It reads them only in
        // zip_close, so `entries` has to stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        require(index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
                zip_file_set_mtime(archive, index, time, 0) == 0);
    }
    // The zip file is written here. After a failure the archive is still open, so `require` may
    // discard it.
    require(zip_close(archive) == 0);

    zip_stat_t status;
    zip_source_stat(buffer.get(), &status);
    std::string bytes(status.size, '\0');
    zip_source_open(buffer.get());
    zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    return bytes;
}

void BundleDraft::Add(const std::string& entry, std::string bytes)
{
    // The lower-case set is asked first, so a clash throws before the entries change: "Coin.png"
    // is refused once "coin.png" is in.
    if (!m_LowerNames.insert(Engine::ToLower(entry)).second)
        throw Engine::DataError("the bundle already holds \"" + entry + "\"");
    m_Entries.emplace(entry, std::move(bytes));
}

void BundleDraft::AddJson(const std::string& entry, const Json& value)
{
    // Adding comes first, so that a refused entry leaves no mentions behind.
    Add(entry, value.Dump());
    NoteMentions(value);
}

void BundleDraft::Add(FileMap entries)
{
    // A clash part of the way through leaves the earlier entries in the bundle.
    for (auto& [entry, bytes] : entries)
        Add(entry, std::move(bytes));
}

void BundleDraft::NoteMentions(const Json& value)
{
    // Member names are not looked at, only values, at whatever depth they lie.
    if (value.IsString() && value.AsString().find('/') != std::string::npos)
        m_Mentions.insert(Engine::ToLower(value.AsString()));
    else if (value.IsArray())
        for (const Json& item : value.AsArray())
            NoteMentions(item);
    else if (value.IsObject())
        for (const auto& [key, member] : value.AsObject())
            NoteMentions(member);
}

FileMap Package::Assemble(const std::string& projectVersion) const
{
    FileMap streamed = looseFiles;
    for (const auto& [path, bundle] : bundles)
        if (!bundle.Entries().empty())
            streamed[path] = Zip(bundle.Entries());
    // This goes in before the loop below, so the manifest gets its own line in "files.txt".
    streamed["StreamingAssets"] = Zip({{"AssetBundleManifest.manifest", Manifest(bundles).Dump()}});

    FileMap files;
    std::string list;
    // The hash and the size have to be taken before the bytes are moved away. The map's order
    // makes the list the same on each run with the same content.
    for (auto& [path, bytes] : streamed) {
        list += Engine::Format("{0}|{1}|{2}\n", path, Engine::Ciphers::Md5(bytes), bytes.size());
        files["StreamingAssets/" + path] = std::move(bytes);
    }
    files["StreamingAssets/files.txt"] = list;
    if (!icon.empty())
        files["icon.png"] = icon;

    // The reference stays good while more files are added, because a std::map does not move its
    // elements.
    const std::string& builtinZip = files["builtin.vbund"] = Zip(builtin.Entries());
    // The list covers the streamed files by their hashes, so a change in one of them or in the
    // builtin bundle changes the digest. The icon is left out of it.
    const std::string digest = Engine::Ciphers::Md5(list + Engine::Ciphers::Md5(builtinZip));
    files["version.txt"] = projectVersion + "+" + digest.substr(0, VersionDigits) + "\n";
    if (!demo.Entries().empty())
        files["demo.vbund"] = Zip(demo.Entries());
    return files;
}

int SyncFolder(const Path& folder, const FileMap& files)
{
    int changes = 0;
    // FilesBelow has finished its list before the first removal, so deleting does not disturb the
    // walk. Folders that become empty stay.
    for (const Path& path : FilesBelow(folder))
        if (!files.contains(path.lexically_relative(folder).generic_string()))
            changes += std::filesystem::remove(path);

    for (const auto& [name, bytes] : files) {
        const Path path = folder / name;
        // Existence is checked first, as there is nothing to compare with for a new file.
        if (std::filesystem::exists(path) && Engine::Files::Read(path) == bytes)
            continue;
        std::filesystem::create_directories(path.parent_path());
        Engine::Files::Replace(path, bytes);
        ++changes;
    }
    return changes;
}

} // namespace Pack
