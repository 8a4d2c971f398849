#include "demo/checks/DLLLoader.h"

#include "demo/Demos.h"
#include "engine/core/Files.h"
#include "engine/core/RunLocal.h"
#include "engine/services/CodeModule.h"
#include "engine/services/Device.h"
#include "engine/services/bundles/TextAsset.h"
#include "framework/Log.h"

namespace DLLLoader {

namespace {

Engine::RunLocal<std::unique_ptr<Engine::CodeModule>> assembly;

std::string ReadResource(const std::string& path)
{
    const auto asset = Demos::OpenBundle().Load<Engine::TextAsset>(path);
    if (!asset)
        throw std::runtime_error("There is no resource " + path);
    return asset->Bytes();
}

std::string ReadShippedFile(const std::string& path)
{
    const std::filesystem::path file = std::filesystem::canonical(path);
    if (!std::filesystem::equivalent(file.parent_path(), ModuleFolder()))
        throw std::runtime_error(path + " does not ship with the program");
    return Engine::Files::Read(file);
}

} // namespace

std::filesystem::path ModuleFolder()
{
    return (Engine::Device::DataPath() / "../../lib/ironstride").lexically_normal();
}

bool LoadDll(const std::string& path, bool res)
{
    try {
        *assembly = std::make_unique<Engine::CodeModule>(res ? ReadResource(path) : ReadShippedFile(path));
        return true;
    } catch (const std::exception& error) {
        Framework::Log::ShowWarning(error.what());
        return false;
    }
}

void Test()
{
    const Engine::CodeModule* module = assembly->get();
    if (!module)
        return;
    auto* create = module->Find<void*()>("GameBase_TestClass_New");
    auto* destroy = module->Find<void(void*)>("GameBase_TestClass_Delete");
    if (!create || !destroy)
        return;
    const std::unique_ptr<void, decltype(destroy)> instance(create(), destroy);
    if (auto* show = module->Find<int(void*)>("GameBase_TestClass_Show"))
        Framework::Log::ShowError("methodShow={0}", show(instance.get()));
}

} // namespace DLLLoader
