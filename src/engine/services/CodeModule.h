#pragma once

#include <string>
#include <string_view>

namespace Engine {

// A shared library, loaded from its bytes. Loading runs its code, with all the rights of the program.
class CodeModule {
public:
    // Throws when the bytes are no library for this machine.
    explicit CodeModule(std::string_view bytes);
    ~CodeModule();
    CodeModule(const CodeModule&) = delete;
    CodeModule& operator=(const CodeModule&) = delete;

    // A function that it exports with C linkage, or null. It can be called for as long as the module lives.
    template <class Signature>
    Signature* Find(const std::string& name) const
    {
        return reinterpret_cast<Signature*>(FindSymbol(name));
    }

private:
    void* FindSymbol(const std::string& name) const;

    // Stays open: the loader tells libraries apart by their paths, and this one's is made of the descriptor.
    int m_File;
    void* m_Library = nullptr;
};

} // namespace Engine
