/*
 * Builds the platform's paths and URLs for game data, and wraps std::filesystem and the engine's
 * file calls for listing, reading, writing, deleting and hashing. It keeps no state of its own.
 * Text reads share one raw read, with decoding and then line splitting layered above it, and lists
 * of lines are joined before they go to the plain text write. The existence checks answer false
 * when a path cannot be examined, whereas listing, measuring and creating let the filesystem
 * exception reach the caller.
 */
#include "engine/core/Files.h"
#include "engine/core/text/Strings.h"
#include "engine/render/assets/Texture.h"
#include "engine/services/Ciphers.h"
#include "engine/services/Device.h"
#include "framework/AppConst.h"
#include "framework/util/Util.h"

#include <algorithm>
#include <filesystem>

namespace Framework::Util {

namespace fs = std::filesystem;
using Engine::Platform;

namespace {

// Compares the whole name with a pattern in which '*' stands for any run of characters, even none,
// and '?' for exactly one; case matters. For "a.lua" and "*.lua" the star first stands for
// nothing, which fails at 'a', then swallows the 'a' and the rest matches.
bool Matches(std::string_view name, std::string_view pattern)
{
    if (pattern.empty())
        return name.empty();
    if (pattern.front() == '*')
        return Matches(name, pattern.substr(1)) || (!name.empty() && Matches(name.substr(1), pattern));
    return !name.empty() && (pattern.front() == '?' || pattern.front() == name.front()) &&
           Matches(name.substr(1), pattern.substr(1));
}

bool HoldsFiles(const std::string& folder)
{
    // The folder check comes first because GetFiles throws for a folder that does not exist.
    return IsExistDir(folder) && !GetFiles(folder).empty();
}

} // namespace

std::string DataPath()
{
    // The trailing slash survives in every branch below, so callers can append a file name
    // directly.
    const std::string folder = Engine::ToLower(AppConst::AppName) + "/";
    switch (Engine::Device::GetPlatform()) {
    case Platform::Android:
    case Platform::IPhone:
    case Platform::LinuxPlayer:
    case Platform::LinuxEditor: return (Engine::Device::PersistentPath() / folder).string();
    case Platform::MacEditor: return (Engine::Device::DataPath().parent_path() / folder).string();
    default: return "c:/" + folder;
    }
}

std::string AppContentPath()
{
    const std::string dataPath = Engine::Device::DataPath().string();
    switch (Engine::Device::GetPlatform()) {
    // Android assets lie inside the package archive, so the URL names the archive, then "!", then
    // the path within it.
    case Platform::Android: return "jar:file://" + dataPath + "!/assets/";
    case Platform::IPhone: return dataPath + "/Raw/";
    default: return dataPath + "/StreamingAssets/";
    }
}

std::string GetDataUrl()
{
    const Platform platform = Engine::Device::GetPlatform();
    const std::string scheme = platform == Platform::IPhone    ? ""
                               : platform == Platform::Android ? "file:///"
                                                               : "file://";
    return Engine::ReplaceAll(Engine::ReplaceAll(scheme + DataPath(), "\\", "/"), "////", "///");
}

std::string GetRelativePath()
{
    if (Engine::Device::IsEditor())
        return "file://" + fs::current_path().generic_string() + "/Assets/StreamingAssets/";
    if (Engine::Device::IsMobile())
        return "file:///" + DataPath();
    return "file://" + Engine::Device::StreamingAssetsPath().string() + "/";
}

bool IsExistDir(const std::string& path)
{
    // With an error code the call does not throw on a path that cannot be examined; it counts as
    // absent.
    std::error_code unreadable;
    return fs::is_directory(path, unreadable);
}

bool IsExistFile(const std::string& path)
{
    std::error_code unreadable;
    return fs::is_regular_file(path, unreadable);
}

std::string GetDirName(const std::string& path)
{
    return fs::path(path).parent_path().string();
}

void CreateDir(const std::string& path)
{
    fs::create_directories(path);
}

void DeleteDir(const std::string& path, bool recursive)
{
    // A missing folder is no error. Without `recursive`, fs::remove throws for a folder that still
    // has contents.
    if (!IsExistDir(path))
        return;
    if (recursive)
        fs::remove_all(path);
    else
        fs::remove(path);
}

void DeleteFile(const std::string& path)
{
    if (IsExistFile(path))
        fs::remove(path);
}

std::vector<std::string> GetFiles(const std::string& path, std::string_view pattern, bool recursive)
{
    std::vector<std::string> files;
    for (fs::recursive_directory_iterator entry(path), end; entry != end; ++entry) {
        // The flag lasts for one step of the iterator, so it is cleared again for each entry
        // before the loop advances.
        if (!recursive)
            entry.disable_recursion_pending();
        // The pattern is held against the file name alone, without its folders.
        if (entry->is_regular_file() && Matches(entry->path().filename().string(), pattern))
            files.push_back(entry->path().string());
    }
    // Directory iteration has no defined order; sorting gives callers a repeatable list.
    std::ranges::sort(files);
    return files;
}

std::int64_t GetFileSize(const std::string& path)
{
    return static_cast<std::int64_t>(fs::file_size(path));
}

void WriteFile(const std::string& path, std::string_view contents, std::optional<Encoding> encoding)
{
    Engine::Files::Write(path, encoding ? CodeUtility::GetBytes(contents, *encoding) : std::string(contents));
}

void WriteFile(const std::string& path, std::span<const std::string> lines, std::optional<Encoding> encoding)
{
    std::string text;
    // The last line gets its newline too: two lines "a" and "b" give four characters, and an empty
    // list writes an empty text.
    for (const std::string& line : lines)
        text += line + '\n';
    WriteFile(path, text, encoding);
}

std::string ReadFileBytes(const std::string& path)
{
    return Engine::Files::Read(path);
}

std::string ReadFile(const std::string& path, Encoding unmarked)
{
    return CodeUtility::GetString(ReadFileBytes(path), unmarked);
}

std::vector<std::string> ReadFileLines(const std::string& path, Encoding unmarked)
{
    return CodeUtility::SplitLines(ReadFile(path, unmarked));
}

std::string GetFileText(const std::string& path)
{
    return ReadFile(path);
}

std::shared_ptr<Engine::Texture> LoadTexture(const std::string& path)
{
    return Engine::Texture::FromBytes(ReadFileBytes(path), path);
}

std::string md5(std::string_view text)
{
    return Engine::Ciphers::Md5(text);
}

std::string md5file(const std::string& path)
{
    try {
        // Whatever standard exception the read or the hash throws reaches the caller as a
        // runtime_error with this prefix.
        return md5(ReadFileBytes(path));
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("md5file() fail, error:") + error.what());
    }
}

// Gives 0 outside the editor or when both folders hold files, -1 when the streaming assets are
// missing or empty, and -2 when just the "Generate" folder is.
int CheckRuntimeFile()
{
    if (!Engine::Device::IsEditor())
        return 0;
    if (!HoldsFiles(Engine::Device::StreamingAssetsPath().string()))
        return -1;
    return HoldsFiles(AppConst::FrameworkRoot() + "/Generate") ? 0 : -2;
}

} // namespace Framework::Util
