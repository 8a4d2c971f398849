/*
 * Splits the text of a file list into fields and builds checked entries from them. Paths and Parse
 * share one splitter, so both see the same trimmed fields and skip the same blank lines, but only
 * Parse goes on to check size, path and duplicates. Parse is all or nothing: the first bad line
 * throws, so a caller gets the complete list or none of it.
 */
#include "framework/update/FileList.h"

#include "engine/core/text/Format.h"
#include "engine/core/text/Json.h"
#include "engine/core/text/Strings.h"
#include "framework/util/CodeUtility.h"

#include <algorithm>
#include <set>

namespace Framework::FileList {

namespace {

// The text is decoded first, so that a byte-order mark does not become part of the first path.
// Callers take front() unchecked and rely on at least one field in each line.
std::vector<std::vector<std::string>> Fields(std::string_view text)
{
    std::vector<std::vector<std::string>> lines;
    for (const std::string& line : CodeUtility::SplitLines(CodeUtility::GetString(text))) {
        if (Engine::Trim(line).empty())
            continue;
        for (std::string& field : lines.emplace_back(Engine::Split(line, '|')))
            field = std::string(Engine::Trim(field));
    }
    return lines;
}

} // namespace

std::vector<std::string> Paths(std::string_view text)
{
    std::vector<std::string> paths;
    for (const auto& fields : Fields(text))
        paths.push_back(fields.front());
    return paths;
}

std::vector<Entry> Parse(std::string_view text)
{
    std::vector<Entry> entries;
    std::set<std::string> seen;
    for (const auto& fields : Fields(text)) {
        const std::string& path = fields.front();
        const auto refuse = [&](std::string_view why) {
            return Engine::DataError(Engine::Format("{0}: \"{1}\" {2}", Name, path, why));
        };
        // With fewer than three fields the size stays empty and the line is refused, so fields[1]
        // below is read only when it exists. A size of 0 passes.
        const auto size = fields.size() < 3 ? std::nullopt : Engine::ParseInt(fields[2]);
        if (!size || *size < 0)
            throw refuse("has no digest or no size");
        if (!IsSafePath(path))
            throw refuse("is no file inside the data folder");
        if (!seen.insert(path).second)
            throw refuse("is listed twice");
        // Lower case, because UpdateFile compares the digest as text with the lower-case one that
        // Util::md5file gives.
        entries.push_back({path, Engine::ToLower(fields[1]), *size});
    }
    return entries;
}

bool IsSafePath(std::string_view path)
{
    // Some platforms read "\" as a separator and ":" as a drive.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '\\' || c == ':'; };
    // A path such as "a/../b" fails on its middle part alone.
    const auto isName = [](const std::string& part) { return !part.empty() && part != "." && part != ".."; };
    return std::ranges::none_of(path, isForbidden) && std::ranges::all_of(Engine::Split(path, '/'), isName);
}

} // namespace Framework::FileList
