// The input is a "files.txt" as a server might send it.

#include "engine/core/text/Json.h"
#include "framework/update/UpdateFile.h"
#include "fuzz/Fuzz.h"

namespace fs = std::filesystem;
using namespace Framework;

namespace {

// The whole packaged list, its first line alone, and two short rows with Windows line ends, the
// second of which climbs out of the folder.
std::vector<std::string> Seeds()
{
    const std::string list = Fuzz::PackagedFiles(FileList::Name).begin()->second;
    return {list, list.substr(0, list.find('\n')), "a/b|0|1\r\n../c|0|1\r\n"};
}

void Run(std::string_view list)
{
    static const TemporaryFolder folder;
    const std::string root = folder.Path().string() + "/";
    // The path must already be in its normal form: "a/../b" becomes "b" and fails. `c_str` cuts
    // the path at a zero byte, so one that hides a zero fails as well, and an empty path fails on
    // its size.
    const auto requireInside = [&](const std::string& path) {
        const std::string target = fs::path((root + path).c_str()).lexically_normal();
        Fuzz::Require(target == root + path && target.size() > root.size(), "a path names a file inside the folder");
    };

    for (const std::string& path : FileList::Paths(list))
        if (FileList::IsSafePath(path))
            requireInside(path);
    try {
        // The parity of the list's length sets the flag, so both settings are tried without giving
        // up a byte of the input.
        for (const auto& file : UpdateFile::CalcCanDownloadFiles(root, list, list.size() % 2 == 0)) {
            requireInside(file.path);
            Fuzz::Require(file.size >= 0, "a size is not negative");
        }
    } catch (const Engine::DataError&) {
    }
}

} // namespace

const Fuzz::Target Fuzz::TheTarget{Seeds, Run};
