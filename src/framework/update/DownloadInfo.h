#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Framework {

// The progress of one update, over all its files. Shared between threads.
struct DownloadInfo {
    const std::string UserToken;
    const std::int64_t TotalSize; // bytes, as the list gives them
    const double StallSeconds;    // a file fails when nothing arrives for this long
    std::atomic<std::int64_t> Position = 0;
};

// The progress of one file; only its request's thread writes it.
class DownloadFileInfo {
public:
    DownloadFileInfo(std::string fileName, std::shared_ptr<DownloadInfo> info)
        : m_FileName(std::move(fileName)), m_Info(std::move(info))
    {}

    const std::string& FileName() const { return m_FileName; }
    const std::string& UserToken() const { return m_Info->UserToken; }
    std::int64_t Position() const { return m_Info->Position; }
    std::int64_t TotalSize() const { return m_Info->TotalSize; }

    void SetBytesReceived(std::int64_t length) { m_Info->Position += length - std::exchange(m_BytesReceived, length); }

    double KilobytesPerSecond() const
    {
        const std::chrono::duration<double> elapsed = Clock::now() - m_Started;
        return elapsed.count() > 0 ? static_cast<double>(m_BytesReceived) / 1024 / elapsed.count() : 0;
    }

private:
    using Clock = std::chrono::steady_clock;

    std::string m_FileName;
    std::shared_ptr<DownloadInfo> m_Info;
    std::int64_t m_BytesReceived = 0;
    Clock::time_point m_Started = Clock::now();
};

} // namespace Framework
