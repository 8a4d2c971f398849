#pragma once

#include "pack/Package.h"
#include "pack/Sources.h"

#include <functional>
#include <string>

namespace Pack {

// The results of slow steps, by the digest of everything that they were made from. Any number of threads and
// packers may share one folder, and it may be deleted between runs.
class Cache {
public:
    explicit Cache(Path folder) : m_Folder(std::move(folder)) {}

    // `step` names the kind of result, with a number that is raised whenever the way of making it changes.
    std::string Get(std::string_view step, std::string_view input, const std::function<std::string()>& make) const;
    FileMap GetFiles(std::string_view step, std::string_view input, const std::function<FileMap()>& make) const;

private:
    Path m_Folder;
};

} // namespace Pack
