#include "engine/services/CodeModule.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <stdexcept>

namespace Engine {

CodeModule::CodeModule(std::string_view bytes) : m_File(memfd_create("module", MFD_CLOEXEC))
{
    if (m_File < 0)
        throw std::runtime_error("Cannot make room for a code module");

    const bool isWritten = write(m_File, bytes.data(), bytes.size()) == std::ssize(bytes);
    if (isWritten)
        m_Library = dlopen(("/proc/self/fd/" + std::to_string(m_File)).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_Library) {
        close(m_File);
        throw std::runtime_error(std::string("Cannot load a code module: ") + (isWritten ? dlerror() : "no room"));
    }
}

CodeModule::~CodeModule()
{
    dlclose(m_Library);
    close(m_File);
}

void* CodeModule::FindSymbol(const std::string& name) const
{
    return dlsym(m_Library, name.c_str());
}

} // namespace Engine
