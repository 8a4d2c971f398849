/*
 * Stores the result of a step in a file named by the MD5 of its input, and reads it back in place
 * of making it again. GetFiles packs several files into one such result.
 */
#include "pack/Cache.h"

#include "engine/core/Files.h"
#include "engine/core/text/Format.h"
#include "engine/services/Ciphers.h"

#include <unistd.h>

#include <sstream>

namespace Pack {

std::string Cache::Get(std::string_view step, std::string_view input, const std::function<std::string()>& make) const
{
    const Path file = m_Folder / step / Engine::Ciphers::Md5(input);
    // A power cut can leave a renamed file empty.
    if (std::filesystem::exists(file) && !std::filesystem::is_empty(file))
        return Engine::Files::Read(file);

    std::string result = make();
    // The thread id keeps drafts of the same entry apart, and the rename shows readers a whole
    // file or none.
    const Path draft = Engine::Format("{0}.{1}", file.string(), gettid());
    Engine::Files::Write(draft, result);
    std::filesystem::rename(draft, file);
    return result;
}

FileMap Cache::GetFiles(std::string_view step, std::string_view input, const std::function<FileMap()>& make) const
{
    std::istringstream stream(Get(step, input, [&] {
        std::string joined;
        // Three bytes "xyz" in "a" become "a\n3\nxyz". The size lets the bytes contain line
        // breaks, but a name must not.
        for (const auto& [name, bytes] : make())
            joined += Engine::Format("{0}\n{1}\n", name, bytes.size()) + bytes;
        return joined;
    }));

    FileMap files;
    for (std::string name, size; std::getline(stream, name) && std::getline(stream, size);) {
        std::string& bytes = files[name];
        bytes.resize(std::stoul(size));
        stream.read(bytes.data(), std::ssize(bytes));
    }
    return files;
}

} // namespace Pack
