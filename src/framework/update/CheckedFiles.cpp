/*
 * Remembers which files were found to hold their listed digest, so that a later check can skip
 * hashing them. Load reads the note, StampOf gives a file's present size and time, and Vouches
 * compares these and the listed digest with what was noted. Record adds a file that has passed, in
 * memory only, until Save writes the note out.
 */
#include "framework/update/CheckedFiles.h"

#include "engine/core/Files.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Strings.h"
#include "framework/Log.h"
#include "framework/util/CodeUtility.h"

#include <charconv>
#include <cstdio>
#include <filesystem>

namespace Framework {

namespace {

namespace fs = std::filesystem;

// A line is "path|digest|size|time", as "files.txt" puts its fields.
constexpr std::size_t FieldCount = 4;

// The whole text must be one number: "12x", an empty field and a value beyond 64 bits all give
// nothing.
std::optional<std::int64_t> ParseNumber(const std::string& text)
{
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// Taking away the permission to read changes neither the size nor the time.
bool CanOpen(const std::string& file)
{
    std::FILE* opened = std::fopen(file.c_str(), "rb");
    if (opened)
        std::fclose(opened);
    return opened != nullptr;
}

} // namespace

std::optional<CheckedFiles::Stamp> CheckedFiles::StampOf(const std::string& file)
{
    // With an error code these calls report a failure instead of throwing, so a file that vanishes
    // between two of them just has no stamp.
    std::error_code failed;
    if (!fs::is_regular_file(file, failed) || !CanOpen(file))
        return std::nullopt;
    const auto size = fs::file_size(file, failed);
    if (failed)
        return std::nullopt;
    const auto time = fs::last_write_time(file, failed);
    if (failed)
        return std::nullopt;
    return Stamp{static_cast<std::int64_t>(size), static_cast<std::int64_t>(time.time_since_epoch().count())};
}

CheckedFiles CheckedFiles::Load(const std::string& folder)
{
    std::string text;
    try {
        // The name is appended as it is, so `folder` must end with a separator.
        text = Engine::Files::Read(folder + Name);
    } catch (const std::exception&) {
        return {};
    }
    CheckedFiles checked;
    for (const std::string& line : CodeUtility::SplitLines(text)) {
        if (line.empty())
            continue;
        const auto fields = Engine::Split(line, '|');
        // The field count is tested before fields 2 and 3 are touched. A path with a '|' in it
        // would make five fields and so void the note.
        const auto size = fields.size() == FieldCount ? ParseNumber(fields[2]) : std::nullopt;
        const auto time = fields.size() == FieldCount ? ParseNumber(fields[3]) : std::nullopt;
        // Half a note may vouch for a file that has changed since.
        if (!size || *size < 0 || !time)
            return {};
        // If a path comes twice, the later line wins. A negative time is accepted, as the clock's
        // epoch may lie ahead.
        checked.m_Seen[fields[0]] = {fields[1], {*size, *time}};
    }
    return checked;
}

void CheckedFiles::Save(const std::string& folder) const
{
    std::string text;
    for (const auto& [path, seen] : m_Seen)
        text += Engine::Format("{0}|{1}|{2}|{3}\n", path, seen.digest, seen.stamp.size, seen.stamp.time);
    try {
        Engine::Files::Replace(folder + Name, text);
    } catch (const std::exception& error) {
        Log::ShowWarning("The data folder will be checked in full at the next start: {0}", error.what());
    }
}

bool CheckedFiles::Vouches(const FileList::Entry& entry, const Stamp& stamp) const
{
    const auto seen = m_Seen.find(entry.path);
    // The digest is compared as well as the stamp: when the list names a new digest for a path, an
    // untouched file no longer passes and is hashed again.
    return seen != m_Seen.end() && seen->second == Seen{entry.digest, stamp};
}

void CheckedFiles::Record(const FileList::Entry& entry, const Stamp& stamp)
{
    // Replaces an earlier note for the path. As the stamp is older than the check, a file changed
    // during the check will normally show another stamp next time and be hashed again.
    m_Seen[entry.path] = {entry.digest, stamp};
}

} // namespace Framework
