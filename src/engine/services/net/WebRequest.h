#pragma once

#include "engine/core/Routine.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct FormField {
    std::string name;
    std::string bytes;
    // Set for a file field.
    std::string fileName;
    std::string contentType;
};

struct WebOptions {
    // The request fails when connecting takes this long, or when nothing arrives for this long.
    double stallSeconds = 15;
    // For the whole request; 0 is no limit.
    double timeoutSeconds = 0;
    // Of an answer that is kept in memory.
    std::size_t maxBytes = std::size_t(64) << 20;
};

// A request for an "http://", "https://" or "file://" address, which runs on a thread of its own from the call that
// makes it. Certificates are verified. It can be made and read on any thread; destroying it cancels it and waits
// for its thread.
//
//     auto request = Engine::WebRequest::Get(url);
//     co_await request.Finished();
//     if (request.Failed()) ...
class WebRequest {
public:
    // Called on the request's thread whenever more has arrived. `total` is -1 when the server names none.
    using ProgressHandler = std::function<void(std::int64_t received, std::int64_t total)>;

    static WebRequest Get(std::string url, WebOptions options = {});
    // As "multipart/form-data".
    static WebRequest Post(std::string url, std::vector<FormField> form, WebOptions options = {});
    // The file appears, whole, only when the request has succeeded. Its folder is created.
    static WebRequest Download(std::string url, std::filesystem::path file, ProgressHandler onProgress = {},
                               WebOptions options = {});

    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    ~WebRequest();

    bool IsDone() const;
    Until Finished() const;
    // Blocks until it is done; for worker threads.
    void Wait() const;
    // It soon ends with an error, unless it is done already.
    void Cancel();

    std::int64_t BytesReceived() const;
    std::int64_t TotalBytes() const;

    // The rest is empty until the request is done. A status of 400 or more is a failure too.
    bool Failed() const { return !Error().empty(); }
    const std::string& Error() const;
    int Status() const;
    const std::string& Bytes() const;
    // Of the last answer, after redirections; the name's case does not matter.
    std::optional<std::string> Header(std::string_view name) const;

private:
    class Transfer;

    explicit WebRequest(std::unique_ptr<Transfer> transfer);

    std::unique_ptr<Transfer> m_Transfer;
};

} // namespace Engine
