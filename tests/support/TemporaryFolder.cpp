/*
 * Makes a folder with a unique name under the parent and removes the whole tree at the end of the
 * object's life.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

TemporaryFolder::TemporaryFolder(const std::filesystem::path& parent)
{
    // `mkdtemp` replaces the six X's in place, so afterwards this string is the real path.
    std::string pattern = parent / "ironstride-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot make " + pattern);
    m_Path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code `remove_all` reports a failure there and does not throw it out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}
