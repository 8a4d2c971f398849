/*
 * Carries jobs from the main thread to a worker and notifications back, through two queues that
 * each have their own mutex. The worker takes events, starts downloads and polls them until they
 * end; progress comes in on the requests' threads. All of them push to the notification queue,
 * which Update drains by one entry a call, handing it to the completion and then to AppRoot.
 * Events added before Start simply wait in their queue.
 */
#include "framework/update/ThreadManager.h"

#include "engine/core/Logger.h"
#include "engine/services/net/WebRequest.h"
#include "framework/Log.h"
#include "framework/startup/AppRoot.h"

namespace Framework {

namespace {

// How often the worker looks at running downloads. Without any it sleeps until a job comes.
constexpr std::chrono::milliseconds PollInterval(1);

} // namespace

// The progress callback shares ownership of the file, so the file lives as long as either of them
// needs it.
struct ThreadManager::Download {
    std::shared_ptr<DownloadFileInfo> file;
    Engine::WebRequest request;
};

void ThreadManager::AddEvent(ThreadEvent event, Completion completion)
{
    // Set outside the lock because the worker does not read it. AddEvent therefore has to be
    // called on the main thread, where OnSyncEvent reads the same member.
    m_Completion = std::move(completion);
    const std::scoped_lock lock(m_LockObject);
    m_Events.push_back(std::move(event));
    m_EventAdded.notify_one();
}

void ThreadManager::AddDownloadQueue(NotiData data)
{
    const std::scoped_lock lock(m_DownloadLockObject);
    m_DownloadQueue.push_back(std::move(data));
}

void ThreadManager::AddDownloadQueue(std::string name, std::string message, std::string userToken)
{
    AddDownloadQueue(NotiData(std::move(name), std::move(message), std::move(userToken)));
}

void ThreadManager::CallSyncEvent(std::string name, std::string message, std::string userToken)
{
    OnSyncEvent(NotiData(std::move(name), std::move(message), std::move(userToken)));
}

void ThreadManager::Start()
{
    // The jthread passes in its own stop token. When OnDestroy assigns an empty thread over it,
    // the old one is asked to stop and joined.
    m_Thread = std::jthread([this](const std::stop_token& stop) { OnUpdate(stop); });
}

void ThreadManager::UpdateDownloadQueue()
{
    std::unique_lock lock(m_DownloadLockObject);
    if (m_DownloadQueue.empty())
        return;
    const NotiData data = std::move(m_DownloadQueue.front());
    m_DownloadQueue.pop_front();
    // Released before delivery, since a listener may call AddDownloadQueue, which locks this same
    // mutex and would otherwise deadlock. The entry has been moved out, so changes to the queue do
    // not touch it.
    lock.unlock();
    OnSyncEvent(data);
}

void ThreadManager::OnSyncEvent(const NotiData& data)
{
    // Works on a copy, because the completion may call AddEvent and so replace m_Completion while
    // it is still running.
    if (const auto completion = m_Completion)
        completion(data);
    AppRoot::Instance().SendCommand(data.evName, data.evParam);
}

void ThreadManager::OnUpdate(const std::stop_token& stop)
{
    // Local to the worker, so it needs no lock.
    std::vector<Download> downloads;
    while (!stop.stop_requested()) {
        // The try sits inside the loop so that one bad job is logged and the worker carries on. An
        // exception that left the thread function would terminate the program.
        try {
            const auto event = TakeEvent(stop, !downloads.empty());
            if (event && event->Key == NotiConst::UPDATE_DOWNLOAD)
                downloads.push_back(OnDownloadFile(event->evParams));
            else if (event && event->Key == NotiConst::UPDATE_EXTRACT)
                OnExtractFile(event->evParams);
            // erase returns the element after the removed one, so the iterator advances by hand
            // only when the download stays.
            for (auto download = downloads.begin(); download != downloads.end();)
                download = ReportIfEnded(*download) ? downloads.erase(download) : download + 1;
        } catch (const std::exception& error) {
            Engine::Logger::Error(error.what());
        }
    }
}

std::optional<ThreadEvent> ThreadManager::TakeEvent(const std::stop_token& stop, bool isBusy)
{
    std::unique_lock lock(m_LockObject);
    const auto hasEvent = [this] { return !m_Events.empty(); };
    // Both waits return the value of hasEvent: false means that the poll interval ran out or a
    // stop was requested while the queue was empty.
    if (!(isBusy ? m_EventAdded.wait_for(lock, stop, PollInterval, hasEvent) : m_EventAdded.wait(lock, stop, hasEvent)))
        return std::nullopt;
    ThreadEvent event = std::move(m_Events.front());
    m_Events.pop_front();
    return event;
}

// The order is address, local file, info. at() throws on a missing parameter and any_cast on one
// whose type is not exactly the expected one, so a string literal would not do for a std::string.
// OnUpdate catches both.
ThreadManager::Download ThreadManager::OnDownloadFile(const std::vector<std::any>& params)
{
    const auto url = std::any_cast<std::string>(params.at(0));
    const auto info = std::any_cast<std::shared_ptr<DownloadInfo>>(params.at(2));
    const auto file = std::make_shared<DownloadFileInfo>(std::any_cast<std::string>(params.at(1)), info);
    const auto onProgress = [this, file](std::int64_t received, std::int64_t total) {
        ProgressChanged(*file, received, total);
    };
    return {file,
            Engine::WebRequest::Download(url, file->FileName(), onProgress, {.stallSeconds = info->StallSeconds})};
}

void ThreadManager::OnExtractFile(const std::vector<std::any>& params)
{
    Log::ShowWarning("Thread evParams: >>{0}", params.size());
    AddDownloadQueue(NotiConst::UPDATE_EXTRACT_END, {}, {});
}

// True tells OnUpdate to drop the download, so its end is reported once. After a cancel it still
// returns false, and the end is reported on a later pass, when the request is done.
bool ThreadManager::ReportIfEnded(Download& download)
{
    auto& [file, request] = download;
    if (!request.IsDone()) {
        // A server that sends more than it listed could fill the disk.
        if (file->Position() > file->TotalSize())
            request.Cancel();
        return false;
    }
    if (request.Failed())
        Log::ShowWarning("Cannot download {0}: {1}", file->FileName(), request.Error());
    // The message is the local file name, which UpdateFile uses as the key of its results.
    AddDownloadQueue(request.Failed() ? NotiConst::UPDATE_DOWNLOAD_FAILED : NotiConst::UPDATE_DOWNLOAD,
                     file->FileName(), file->UserToken());
    return true;
}

void ThreadManager::ProgressChanged(DownloadFileInfo& file, std::int64_t received, std::int64_t total)
{
    file.SetBytesReceived(received);
    // Whole percent, rounded down, then sent as a fraction: 5 of 8 bytes give 62 and go out as
    // 0.62. An unknown or zero total gives 0 instead of a division by zero.
    const std::int64_t percent = total > 0 ? received * 100 / total : 0;
    NotiData progress(NotiConst::UPDATE_PROGRESS,
                      Engine::Format("{0:F2} kb/s|{1}|{2}|{3}", file.KilobytesPerSecond(),
                                     static_cast<float>(percent) / 100, file.Position(), file.TotalSize()),
                      file.UserToken());

    // The queue drains at the frame rate: stale figures would hold back the end of a fast download.
    const std::scoped_lock lock(m_DownloadLockObject);
    // Only the newest entry is replaced, and only if it is progress too, so a notification that a
    // download has ended is not lost or overtaken. The check and the push share one lock, which is
    // why this does not go through AddDownloadQueue.
    if (!m_DownloadQueue.empty() && m_DownloadQueue.back().evName == progress.evName)
        m_DownloadQueue.pop_back();
    m_DownloadQueue.push_back(std::move(progress));
}

} // namespace Framework
