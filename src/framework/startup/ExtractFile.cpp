#include "framework/startup/ExtractFile.h"

#include "engine/core/Files.h"
#include "engine/core/text/Json.h"
#include "engine/services/Device.h"
#include "engine/services/net/WebRequest.h"
#include "framework/Log.h"
#include "framework/startup/AppRoot.h"
#include "framework/startup/InitManager.h"
#include "framework/update/FileList.h"
#include "framework/util/Util.h"

namespace Framework::ExtractFile {

namespace {

struct PackagedFile {
    std::string bytes;
    std::string error; // empty when it was read
};

// `file` lives in the routine that awaits this one.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Engine::Routine ReadPackaged(std::string relativePath, PackagedFile& file)
{
    const std::string source = Util::AppContentPath() + relativePath;
    if (Engine::Device::GetPlatform() == Engine::Platform::Android) {
        // There the files stay inside the package's archive.
        const auto request = Engine::WebRequest::Get(source);
        co_await request.Finished();
        file = {request.Bytes(), request.Failed() ? source + ": " + request.Error() : std::string()};
        co_return;
    }
    try {
        file.bytes = Engine::Files::Read(source);
    } catch (const std::exception& error) {
        file.error = error.what();
    }
}

Engine::Routine CopyListedFile(std::string relativePath)
{
    if (!FileList::IsSafePath(relativePath)) {
        Log::ShowError("Refused to copy \"{0}\": it is no file inside the data folder", relativePath);
        co_return;
    }
    PackagedFile file;
    co_await ReadPackaged(relativePath, file);
    if (!file.error.empty()) {
        Log::ShowError("Cannot copy \"{0}\": {1}", relativePath, file.error);
        co_return;
    }
    const std::string target = Util::DataPath() + relativePath;
    MakeDir(target);
    Engine::Files::Replace(target, file.bytes);
}

Engine::Routine CopyPackage(std::string userToken)
{
    PackagedFile list;
    co_await ReadPackaged(FileList::Name, list);
    if (!list.error.empty())
        throw std::runtime_error(list.error);

    Util::DeleteDir(Util::DataPath(), true);
    Util::CreateDir(Util::DataPath());
    const auto paths = FileList::Paths(list.bytes);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const float done = static_cast<float>(i + 1) / static_cast<float>(paths.size());
        SendExtractMessage(NotiConst::UPDATE_EXTRACT, Engine::Format("正在解包文件:>{0}|{1}", paths[i], done),
                           userToken);
        if (paths[i] != FileList::Name)
            co_await CopyListedFile(paths[i]);
        co_await Engine::EndOfFrame();
    }
    Engine::Files::Replace(Util::DataPath() + FileList::Name, list.bytes);
}

Engine::Routine OnStartExtractResource(std::string userToken, std::function<void()> onEnd)
{
    try {
        co_await CopyPackage(userToken);
        SendExtractMessage(NotiConst::UPDATE_EXTRACT_END, "解包完成!!!", userToken);
        co_await Engine::NextFrame();
        if (onEnd)
            onEnd();
    } catch (const std::exception& error) {
        InitManager::FailStart(error);
    }
}

Engine::Routine RepairFile(FileList::Entry entry)
{
    const std::string target = Util::DataPath() + entry.path;
    if (Util::IsExistFile(target) && Util::md5file(target) == entry.digest)
        co_return;
    PackagedFile file;
    co_await ReadPackaged(entry.path, file);
    // The package has only an older form of a file that came with an update.
    if (Util::md5(file.bytes) != entry.digest) {
        Log::ShowError("\"{0}\" is missing or damaged, and the package cannot replace it", target);
        co_return;
    }
    Log::ShowWarning("\"{0}\" was missing or damaged, and is copied again", target);
    Engine::Files::Replace(target, file.bytes);
}

std::vector<FileList::Entry> CheckableFiles()
{
    try {
        return FileList::Parse(Engine::Files::Read(Util::DataPath() + FileList::Name));
    } catch (const Engine::DataError& error) {
        // The copy itself asks for no digests.
        Log::ShowWarning("The data folder is not checked: {0}", error.what());
        return {};
    }
}

Engine::Routine OnStartRepairResource(std::function<void()> onEnd)
{
    try {
        const auto files = CheckableFiles();
        for (const FileList::Entry& entry : files)
            co_await RepairFile(entry);
        onEnd();
    } catch (const std::exception& error) {
        InitManager::FailStart(error);
    }
}

} // namespace

void StartRepairResource(std::function<void()> onEnd)
{
    InitManager::Instance().StartRoutine(OnStartRepairResource(std::move(onEnd)));
}

void StartExtractResource(std::string userToken, std::function<void()> onEnd)
{
    InitManager::Instance().StartRoutine(OnStartExtractResource(std::move(userToken), std::move(onEnd)));
}

void SendExtractMessage(const std::string& notiName, std::string message, std::string userToken)
{
    AppRoot::Instance().SendCommand(notiName, MessageBody{std::move(message), std::move(userToken)});
}

void MakeDir(const std::string& path)
{
    Util::CreateDir(Util::GetDirName(path));
}

} // namespace Framework::ExtractFile
