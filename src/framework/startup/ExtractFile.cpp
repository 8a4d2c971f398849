#include "framework/startup/ExtractFile.h"

#include "engine/core/Files.h"
#include "engine/core/text/Json.h"
#include "engine/services/Device.h"
#include "engine/services/net/WebRequest.h"
#include "framework/Log.h"
#include "framework/startup/AppRoot.h"
#include "framework/startup/InitManager.h"
#include "framework/update/CheckedFiles.h"
#include "framework/update/FileList.h"
#include "framework/util/Util.h"

#include <map>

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

// Entries by path, for the note of the copy; a list that the check could not read vouches for nothing.
std::map<std::string, FileList::Entry> ListedEntries(std::string_view list)
{
    std::map<std::string, FileList::Entry> entries;
    try {
        for (FileList::Entry& entry : FileList::Parse(list))
            entries.emplace(entry.path, std::move(entry));
    } catch (const Engine::DataError&) {
        return {};
    }
    return entries;
}

// `listed` and `checked` live in the routine that awaits this one.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Engine::Routine CopyListedFile(std::string relativePath, const FileList::Entry* listed, CheckedFiles& checked)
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
    const auto stamp = CheckedFiles::StampOf(target);
    if (listed && stamp && Util::md5(file.bytes) == listed->digest)
        checked.Record(*listed, *stamp);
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
    const auto entries = ListedEntries(list.bytes);
    CheckedFiles checked;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const float done = static_cast<float>(i + 1) / static_cast<float>(paths.size());
        SendExtractMessage(NotiConst::UPDATE_EXTRACT, Engine::Format("正在解包文件:>{0}|{1}", paths[i], done),
                           userToken);
        const auto listed = entries.find(paths[i]);
        if (paths[i] != FileList::Name)
            co_await CopyListedFile(paths[i], listed == entries.end() ? nullptr : &listed->second, checked);
        co_await Engine::EndOfFrame();
    }
    // So that the first check reads no file that the copy has just written.
    checked.Save(Util::DataPath());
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

bool HoldsDigest(const std::string& file, const std::string& digest)
{
    try {
        return Util::md5file(file) == digest;
    } catch (const std::exception& unreadable) {
        Log::ShowWarning("{0}", unreadable.what());
        return false;
    }
}

// Puts the file back from the package unless it is as listed: a size and time that the last check saw, or else the
// listed digest, say so. `before` and `after` live in the routine that awaits this one.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Engine::Routine RepairFile(FileList::Entry entry, const CheckedFiles& before, CheckedFiles& after)
{
    const std::string target = Util::DataPath() + entry.path;
    // Taken before the file is read, so that a change made meanwhile is hashed next time.
    if (const auto stamp = CheckedFiles::StampOf(target);
        stamp && (before.Vouches(entry, *stamp) || HoldsDigest(target, entry.digest))) {
        after.Record(entry, *stamp);
        co_return;
    }
    PackagedFile file;
    co_await ReadPackaged(entry.path, file);
    if (!file.error.empty())
        throw std::runtime_error(Engine::Format("\"{0}\" is missing or damaged, and the package has no copy of it: {1}",
                                                entry.path, file.error));
    // The package has only an older form of a file that came with an update.
    if (Util::md5(file.bytes) != entry.digest) {
        Log::ShowError("\"{0}\" is missing or damaged, and the package cannot replace it", target);
        co_return;
    }
    Log::ShowWarning("\"{0}\" was missing, damaged or unreadable, and is copied again", target);
    Engine::Files::Replace(target, file.bytes);
    if (const auto stamp = CheckedFiles::StampOf(target))
        after.Record(entry, *stamp);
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
        const CheckedFiles before = CheckedFiles::Load(Util::DataPath());
        CheckedFiles after;
        for (const FileList::Entry& entry : files)
            co_await RepairFile(entry, before, after);
        if (after != before)
            after.Save(Util::DataPath());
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
