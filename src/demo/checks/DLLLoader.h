#pragma once

#include <filesystem>
#include <string>

// Loads a code module and calls into it. A module exports the class "A.B" as the C functions `void* A_B_New()` and
// `void A_B_Delete(void*)`, and its method "C" as `A_B_C(void*)`.
namespace DLLLoader {

// Where the modules that ship with the program lie. A module runs with all its rights, so no other file is loaded.
std::filesystem::path ModuleFolder();

// With `res`, `path` names a text asset of the demos' bundle, and otherwise a file. The module is kept for `Test`.
bool LoadDll(const std::string& path, bool res);

// Logs what `Show` of a new "GameBase.TestClass" gives, when the kept module has them.
void Test();

} // namespace DLLLoader
