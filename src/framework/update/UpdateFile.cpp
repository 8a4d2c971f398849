/*
 * Runs a forced update as a coroutine: it fetches the list, works out which files differ, lets a
 * predicate refuse, downloads the files one by one under staging names, checks them and then
 * renames them into place. ThreadManager's completion notes each result in a map keyed by the
 * staged path, and the coroutine looks there once a frame. A step that fails throws to a single
 * catch, which decides what is sent at the end. Staged files that are left over go when the run
 * object is destroyed.
 */
#include "framework/update/UpdateFile.h"

#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/text/Strings.h"
#include "engine/services/net/WebRequest.h"
#include "framework/AppConst.h"
#include "framework/Log.h"
#include "framework/startup/AppRoot.h"
#include "framework/startup/InitManager.h"
#include "framework/update/ThreadManager.h"
#include "framework/util/Util.h"

#include <map>

namespace Framework::UpdateFile {

namespace {

// A file waits beside its target under this ending until all have arrived.
constexpr std::string_view StagingSuffix = ".download";

// Whether each download that has ended succeeded, by local file.
Engine::RunLocal<std::map<std::string, bool>> s_DownloadFiles;

void SendUpdateMessage(const std::string& name, std::string message, const std::string& userToken)
{
    AppRoot::Instance().SendCommand(name, MessageBody{std::move(message), userToken});
}

void OnUpdateFailed(const std::string& file, const std::string& userToken)
{
    SendUpdateMessage(NotiConst::UPDATE_MESSAGE, "更新失败!>" + file, userToken);
}

// Hears every notification, progress included, and keeps only the two that end a download. Their
// message is the local file, the same string that BeginDownload was given.
void OnThreadCompleted(const NotiData& data)
{
    const bool succeeded = data.evName == NotiConst::UPDATE_DOWNLOAD;
    if (succeeded || data.evName == NotiConst::UPDATE_DOWNLOAD_FAILED)
        (*s_DownloadFiles)[std::any_cast<const MessageBody&>(data.evParam).Message] = succeeded;
}

void BeginDownload(const std::string& url, const std::string& file, const std::shared_ptr<DownloadInfo>& info)
{
    // Forgets the result of an earlier attempt at the same file; otherwise HasDownloadEnded would
    // be true at once and the old result would count for the new download.
    s_DownloadFiles->erase(file);
    ThreadManager::Instance().AddEvent({NotiConst::UPDATE_DOWNLOAD, {url, file, info}}, OnThreadCompleted);
}

bool HasDownloadEnded(const std::string& file)
{
    return s_DownloadFiles->contains(file);
}

bool IsDownloadOK(const std::string& file)
{
    return HasDownloadEnded(file) && s_DownloadFiles->at(file);
}

// One forced update. Its steps throw when they fail.
class UpdateRun {
public:
    // The folder is what remains of the lower-cased address once the web address is taken out,
    // appended to the data path: if the web address is "W/", then "W/Res/" gives DataPath() +
    // "res/". It reads m_Url because `url` has been moved from by then, and so m_Url must stay
    // declared before m_Folder. The stamp is made once and shared by all requests of the run.
    UpdateRun(std::string url, std::string userToken)
        : m_Url(std::move(url)),
          m_UserToken(std::move(userToken)),
          m_Stamp("?v=" + GetRandom()),
          m_Folder(Util::DataPath() +
                   Engine::ReplaceAll(Engine::ToLower(m_Url), Engine::ToLower(AppConst::WebUrl()), ""))
    {}

    // A copy would delete the staged files of the original when it is destroyed.
    UpdateRun(const UpdateRun&) = delete;
    UpdateRun& operator=(const UpdateRun&) = delete;

    // Covers success, refusal and failure alike. Files that were installed no longer have their
    // staged name, so removing them does nothing, and the error code keeps the destructor from
    // throwing.
    ~UpdateRun()
    {
        std::error_code ignored;
        for (const auto& file : m_Files)
            std::filesystem::remove(StagedPath(file), ignored);
    }

    int FileCount() const { return static_cast<int>(m_Files.size()); }
    // What was asked for last.
    const std::string& CurrentUrl() const { return m_CurrentUrl; }

    // The address is stored before the request so that a failure can name it. The list is kept as
    // the bytes that came, since Install writes it out unchanged. A list that does not parse
    // throws here, before any file is asked for.
    Engine::Routine FetchList()
    {
        m_CurrentUrl = m_Url + FileList::Name + m_Stamp;
        const Engine::WebOptions options{.stallSeconds = AppConst::GetSettings().downloadStallSeconds};
        const auto request = Engine::WebRequest::Get(m_CurrentUrl, options);
        co_await request.Finished();
        if (request.Failed())
            throw std::runtime_error(request.Error());
        m_List = request.Bytes();
        m_Files = CalcCanDownloadFiles(m_Folder, m_List, true);
    }

    Engine::Routine FetchFiles()
    {
        // 64 bits, because the sum of several int sizes can pass the range of int: three files of
        // 1,000,000,000 bytes make 3,000,000,000.
        std::int64_t totalSize = 0;
        for (const auto& file : m_Files)
            totalSize += file.size;
        const std::shared_ptr<DownloadInfo> info(
            new DownloadInfo{m_UserToken, totalSize, AppConst::GetSettings().downloadStallSeconds});

        for (int i = 0; i < FileCount(); ++i) {
            const auto& file = m_Files[i];
            const std::string staged = StagedPath(file);
            m_CurrentUrl = m_Url + file.path + m_Stamp;
            ReportFilesDone(i);
            BeginDownload(m_CurrentUrl, staged, info);
            // Results arrive through ThreadManager::Update on the main thread, so the loop has to
            // give up the frame; blocking here would keep the result from ever being delivered.
            while (!HasDownloadEnded(staged))
                co_await Engine::EndOfFrame();
            if (!IsDownloadOK(staged))
                throw std::runtime_error("the download broke off");
            // The size is compared first, so that a file of the wrong length is refused without
            // being hashed.
            if (Util::GetFileSize(staged) != file.size || Util::md5file(staged) != file.digest)
                throw std::runtime_error("what arrived is not the listed file");
            ReportFilesDone(i + 1);
        }
    }

    // Must run only after FetchFiles has finished, when every staged file has been checked. Each
    // staged file lies in the folder of its target, so the rename stays within that folder and
    // replaces an older file. The list is written last, so a rename that throws leaves the old
    // list standing.
    void Install() const
    {
        for (const auto& file : m_Files)
            std::filesystem::rename(StagedPath(file), m_Folder + file.path);
        Engine::Files::Replace(m_Folder + FileList::Name, m_List);
    }

private:
    std::string StagedPath(const FileList::Entry& file) const
    {
        return m_Folder + file.path + std::string(StagingSuffix);
    }

    void ReportFilesDone(int count) const
    {
        // One file of four gives 0.25. FileCount() is not 0 here, as the calls come from the loop
        // over the files.
        const float done = static_cast<float>(count) / static_cast<float>(FileCount());
        SendUpdateMessage(NotiConst::UPDATE_MESSAGE, Engine::Format("downloading>>{0}|{1}", m_CurrentUrl, done),
                          m_UserToken);
    }

    std::string m_Url;
    std::string m_UserToken;
    std::string m_Stamp;
    std::string m_Folder;
    std::string m_CurrentUrl;
    std::string m_List;
    std::vector<FileList::Entry> m_Files;
};

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first co_await.
Engine::Routine OnStartUpdateResource(std::string url, std::string userToken, UpdatePredicate onCanUpdate,
                                      std::function<void()> onEnd)
{
    UpdateRun run(url, userToken);
    bool hasFailed = false;
    try {
        co_await run.FetchList();
        if (onCanUpdate) {
            // The predicate answers through this shared object. It starts as false, so a predicate
            // that ends without setting it refuses the update.
            const auto ok = std::make_shared<OK>();
            co_await onCanUpdate(userToken, run.FileCount(), ok);
            if (!ok->ok)
                co_return;
        }
        if (run.FileCount() > 0) {
            co_await run.FetchFiles();
            run.Install();
            co_await Engine::EndOfFrame();
        }
    } catch (const std::exception& error) {
        Log::ShowWarning("The update failed at {0}: {1}", run.CurrentUrl(), error.what());
        hasFailed = true;
    }

    // Stands outside the try so that an exception from onEnd is not reported as a failed update.
    // With nothing to download the run still counts as a success and sends the end message.
    if (!hasFailed)
        SendUpdateMessage(NotiConst::UPDATE_MESSAGE_END, "更新完成!!", userToken);
    if (onEnd)
        onEnd();
    if (hasFailed)
        OnUpdateFailed(run.CurrentUrl(), userToken);
}

} // namespace

void StartUpdateResource(std::string url, bool isForceDir, std::string userToken, UpdatePredicate onCanUpdate,
                         std::function<void()> onEnd)
{
    if (isForceDir)
        InitManager::Instance().StartRoutine(
            OnStartUpdateResource(std::move(url), std::move(userToken), std::move(onCanUpdate), std::move(onEnd)));
    else if (onEnd)
        onEnd();
}

void StartUpdateResource(std::string url, bool isForceDir, std::string userToken, std::function<void()> onEnd)
{
    // With a null predicate nobody is asked, and the coroutine goes straight from the list to the
    // files.
    StartUpdateResource(std::move(url), isForceDir, std::move(userToken), nullptr, std::move(onEnd));
}

std::vector<FileList::Entry> CalcCanDownloadFiles(const std::string& localDataDir, std::string_view list,
                                                  bool isForceDir)
{
    auto files = FileList::Parse(list);
    // True drops the entry from the download. The update's own names go first: a listed
    // "files.txt" would clash with the list that Install writes, and a listed "a.download" with
    // the staged copy of "a".
    std::erase_if(files, [&](const FileList::Entry& file) {
        const std::string local = localDataDir + file.path;
        // These names are the update's own.
        if (file.path == FileList::Name || file.path.ends_with(StagingSuffix))
            return true;
        if (!isForceDir && !Util::IsExistDir(Util::GetDirName(local)))
            return true;
        // Existence is tested first because md5file throws when it cannot read the file.
        return Util::IsExistFile(local) && Util::md5file(local) == file.digest;
    });
    return files;
}

std::string GetRandom()
{
    const auto now = Engine::DateTime::Now();
    // Maps hours 0 to 23 onto 1 to 12: 0 gives 11 % 12 + 1 = 12, and 13 gives 24 % 12 + 1 = 1.
    return Engine::Format("{0:D4}{1:D2}{2:D2}{3:D2}{4:D2}{5:D2}", now.year, now.month, now.day,
                          (now.hour + 11) % 12 + 1, now.minute, now.second);
}

} // namespace Framework::UpdateFile
