#pragma once

#include "framework/Manager.h"
#include "framework/bus/NotiData.h"
#include "framework/update/DownloadInfo.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Framework {

// A job for the worker. "UpdateDownload" takes the address, the local file and a shared_ptr<DownloadInfo>.
struct ThreadEvent {
    std::string Key;
    std::vector<std::any> evParams;
};

// Runs downloads on a worker thread and passes what they report to the bus, one notification a frame. A download
// ends with "UpdateDownload" or "UpdateDownloadFailed", whose message is the local file.
class ThreadManager : public Manager<ThreadManager> {
public:
    using Completion = std::function<void(const NotiData&)>;

    // `completion` replaces that of earlier jobs, and hears every notification before the bus does.
    void AddEvent(ThreadEvent event, Completion completion);

    // From any thread.
    void AddDownloadQueue(NotiData data);
    void AddDownloadQueue(std::string name, std::string message, std::string userToken);
    // Delivers at once, past the queue.
    void CallSyncEvent(std::string name, std::string message, std::string userToken);

    void Start() override;
    void Update() override { UpdateDownloadQueue(); }
    void OnDestroy() override { m_Thread = {}; }

private:
    struct Download;

    void UpdateDownloadQueue();
    void OnSyncEvent(const NotiData& data);

    // On the worker.
    void OnUpdate(const std::stop_token& stop);
    std::optional<ThreadEvent> TakeEvent(const std::stop_token& stop, bool isBusy);
    Download OnDownloadFile(const std::vector<std::any>& params);
    void OnExtractFile(const std::vector<std::any>& params);
    bool ReportIfEnded(Download& download);
    // On a request's thread.
    void ProgressChanged(DownloadFileInfo& file, std::int64_t received, std::int64_t total);

    Completion m_Completion; // main thread only

    std::mutex m_LockObject;
    std::condition_variable_any m_EventAdded;
    std::deque<ThreadEvent> m_Events;

    std::mutex m_DownloadLockObject;
    std::deque<NotiData> m_DownloadQueue;

    // Last, so that it has ended before the queues go.
    std::jthread m_Thread;
};

} // namespace Framework
