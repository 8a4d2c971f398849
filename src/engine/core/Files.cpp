/*
 * Reads and writes whole files through C streams and turns a failed call into an exception. Write
 * goes straight to the target, while Replace fills a neighbouring file, syncs it and renames it
 * over the target. Both use WriteAndFlush, which hands back the open file so that Replace can
 * still sync it.
 */
#include "engine/core/Files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <unistd.h>

namespace Engine::Files {

namespace {

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path)
{
    // Saved first, because building the message may change errno.
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), what + path.string());
}

File WriteAndFlush(const std::filesystem::path& path, std::string_view bytes)
{
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    File file(std::fopen(path.c_str(), "wb"));
    // The bytes count as one item, so a partial write returns 0; empty input would too and is
    // skipped. Flushing here brings out late write errors, since Closer ignores the result of
    // fclose.
    if (!file || (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) ||
        std::fflush(file.get()) != 0)
        Fail("Cannot write ", path);
    return file;
}

} // namespace

std::string Read(const std::filesystem::path& path)
{
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        Fail("Cannot read ", path);
    std::string bytes;
    std::array<char, 65536> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        bytes.append(block.data(), count);
    if (std::ferror(file.get()))
        Fail("Cannot read ", path);
    return bytes;
}

void Write(const std::filesystem::path& path, std::string_view bytes)
{
    WriteAndFlush(path, bytes);
}

void Replace(const std::filesystem::path& path, std::string_view bytes)
{
    const std::filesystem::path partial = path.string() + ".part";
    try {
        // The contents must reach the disk before the rename does. The temporary file closes at
        // the end of this condition.
        if (fsync(fileno(WriteAndFlush(partial, bytes).get())) != 0)
            Fail("Cannot write ", path);
        std::filesystem::rename(partial, path);
    } catch (const std::system_error&) {
        // This overload does not throw, so the caller gets the original error.
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        throw;
    }
}

} // namespace Engine::Files
