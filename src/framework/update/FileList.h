#pragma once

#include <string>
#include <string_view>
#include <vector>

// The list of the package, of the data folder and of the resource server: a line "path|md5|size" for each file.
namespace Framework::FileList {

inline constexpr char Name[] = "files.txt";

struct Entry {
    std::string path;
    std::string digest;
    int size = 0; // bytes
};

// The first field of every line that is not blank, unchecked.
std::vector<std::string> Paths(std::string_view text);
// Throws a DataError for a malformed line, a path that is not safe or one that is listed twice.
std::vector<Entry> Parse(std::string_view text);

// Whether the path names a file inside whatever folder it is appended to, on any platform.
bool IsSafePath(std::string_view path);

} // namespace Framework::FileList
