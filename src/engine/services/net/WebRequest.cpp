/*
 * Runs a web transfer with libcurl on a worker thread while other threads watch it, cancel it and
 * read its outcome. Get, Post and Download each pack an Order into a Transfer, whose constructor
 * starts the worker at once. The worker goes through Run, Perform and Drive, and libcurl hands
 * headers and body back to it through Forward. A failure travels as an exception up to Run, which
 * keeps its text as the error. Readers get an empty answer until m_IsDone is set, and the real one
 * from then on.
 */
#include "engine/services/net/WebRequest.h"

#include "engine/core/text/Format.h"
#include "engine/core/text/Strings.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <map>

namespace Engine {

namespace {

constexpr long MostRedirections = 10;
constexpr int PollMilliseconds = 50;

using Clock = std::chrono::steady_clock;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

using EasyHandle = std::unique_ptr<CURL, Releaser<curl_easy_cleanup>>;
using MultiHandle = std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>>;
using MimeHandle = std::unique_ptr<curl_mime, Releaser<curl_mime_free>>;

struct Order {
    std::string url;
    WebOptions options;
    std::optional<std::vector<FormField>> form;
    std::filesystem::path file;
    WebRequest::ProgressHandler onProgress;
};

struct Answer {
    std::string error;
    int status = 0;
    std::string bytes;
    // By lower-case name.
    std::map<std::string, std::string> headers;
};

MimeHandle Encode(CURL* easy, const std::vector<FormField>& form)
{
    MimeHandle mime(curl_mime_init(easy));
    for (const FormField& field : form) {
        curl_mimepart* part = curl_mime_addpart(mime.get());
        curl_mime_name(part, field.name.c_str());
        // The size is passed along because the bytes of a file may contain zeros, where a C string
        // would end. libcurl makes its own copy.
        curl_mime_data(part, field.bytes.data(), field.bytes.size());
        if (!field.fileName.empty())
            curl_mime_filename(part, field.fileName.c_str());
        if (!field.contentType.empty())
            curl_mime_type(part, field.contentType.c_str());
    }
    return mime;
}

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

class WebRequest::Transfer {
public:
    explicit Transfer(Order order) : m_Order(std::move(order))
    {
        // A local static is initialised once, even when several threads make their first request
        // together, and libcurl must be set up before the handle below is created.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        m_Multi.reset(curl_multi_init());
        // Started last and in the body, when all members are built, because Run uses them from its
        // first moment.
        m_Worker = std::async(std::launch::async, [this] { Run(); });
    }

    ~Transfer()
    {
        // The worker uses this object, so it must have ended before the members are destroyed.
        // Cancelling first keeps the wait short.
        Cancel();
        Wait();
    }

    void Cancel()
    {
        // The flag is set before the wake-up: a worker that woke first could find it unset and go
        // back to polling.
        m_IsCancelled = true;
        curl_multi_wakeup(m_Multi.get());
    }

    void Wait() const { m_Worker.wait(); }
    bool IsDone() const { return m_IsDone; }
    std::int64_t Received() const { return m_Received; }
    std::int64_t Total() const { return m_Total; }

    const Answer& Result() const
    {
        // Stands in while the worker may still be writing m_Answer, so an unfinished request reads
        // as status 0 with no error.
        static const Answer none;
        return m_IsDone ? m_Answer : none;
    }

private:
    void Run()
    {
        try {
            m_Order.file.empty() ? Perform() : PerformIntoFile();
        } catch (const std::exception& error) {
            // Only the error is filled in here. A status and headers that have already arrived
            // stay readable beside it, as after a 404.
            m_Answer.error = error.what();
        }
        // Set after the last write to m_Answer, on success and failure alike. A thread that sees
        // true may read the answer without a lock.
        m_IsDone = true;
    }

    void PerformIntoFile()
    {
        // "a.bin" becomes "a.bin.part" in the same folder, so the final rename does not cross file
        // systems. The absolute path gives even a bare file name a parent folder to create.
        const std::filesystem::path partial = std::filesystem::absolute(m_Order.file) += ".part";
        std::filesystem::create_directories(partial.parent_path());
        try {
            m_File.open(partial, std::ios::binary);
            Perform();
            // Closing flushes what is still buffered, and that can fail too, so the check has to
            // come after it and before the rename.
            m_File.close();
            RequireWritten();
            std::filesystem::rename(partial, m_Order.file);
        } catch (...) {
            // Closed first because Windows does not remove a file that is open. The removal
            // reports into `ignored` rather than throwing, so the exception that is passed on
            // stays the original one.
            m_File.close();
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            throw;
        }
    }

    void RequireWritten() const
    {
        if (!m_File)
            throw std::runtime_error("Cannot write " + m_Order.file.string());
    }

    void Configure(CURL* easy)
    {
        // libcurl copies the string, so the temporary may go at the end of the line. Only spaces
        // are escaped: "a b" is sent as "a%20b".
        curl_easy_setopt(easy, CURLOPT_URL, ReplaceAll(m_Order.url, " ", "%20").c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        // A server must not be able to send us to a local file.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MostRedirections);
        // Turns a status of 400 or more into a failed transfer, which is how it reaches Error().
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        // Keeps libcurl from using signals for time-outs, which does not work in a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Cancelling does not wait for a name lookup that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_Reason);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Forward<&Transfer::OnBody>);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Forward<&Transfer::OnHeader>);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    }

    void Perform()
    {
        m_Easy.reset(curl_easy_init());
        Configure(m_Easy.get());
        // The presence of the list decides, not its length: an empty form is still a POST.
        if (m_Order.form) {
            m_Mime = Encode(m_Easy.get(), *m_Order.form);
            curl_easy_setopt(m_Easy.get(), CURLOPT_MIMEPOST, m_Mime.get());
        }

        curl_multi_add_handle(m_Multi.get(), m_Easy.get());
        const std::string failure = Drive();
        long status = 0;
        curl_easy_getinfo(m_Easy.get(), CURLINFO_RESPONSE_CODE, &status);
        m_Answer.status = int(status);
        curl_multi_remove_handle(m_Multi.get(), m_Easy.get());

        // Comes before `failure`, which would only say that a callback had failed, while this
        // holds the actual cause.
        if (m_CallbackError)
            std::rethrow_exception(m_CallbackError);
        if (!failure.empty())
            throw std::runtime_error(failure);
    }

    // Until the transfer ends; gives the reason when it has failed.
    std::string Drive()
    {
        // Counting from the start makes the stall limit cover connecting as well, when no bytes
        // have moved yet.
        const Clock::time_point start = m_LastActivity = Clock::now();
        for (curl_off_t sent = 0; !m_IsCancelled;) {
            int count = 0;
            if (const CURLMcode code = curl_multi_perform(m_Multi.get(), &count); code != CURLM_OK)
                return curl_multi_strerror(code);
            // With a single transfer in the multi handle, a message means that this one has ended.
            // The text in m_Reason is more exact than the general one, but libcurl may leave it
            // empty.
            if (const CURLMsg* message = curl_multi_info_read(m_Multi.get(), &count)) {
                const CURLcode result = message->data.result;
                return result == CURLE_OK ? "" : *m_Reason ? m_Reason : curl_easy_strerror(result);
            }

            const curl_off_t sentBefore = sent;
            // Uploading calls neither OnHeader nor OnBody, so growth in the bytes sent is checked
            // here. Without it a long upload would count as a stall.
            curl_easy_getinfo(m_Easy.get(), CURLINFO_SIZE_UPLOAD_T, &sent);
            if (sent != sentBefore)
                m_LastActivity = Clock::now();
            const WebOptions& options = m_Order.options;
            // Zero switches off only the limit for the whole request; the stall limit always
            // applies.
            if (SecondsSince(m_LastActivity) > options.stallSeconds ||
                (options.timeoutSeconds > 0 && SecondsSince(start) > options.timeoutSeconds))
                return "The request timed out";
            // Returns early on network traffic or on the wake-up from Cancel, and otherwise after
            // 50 ms, so that the time limits are checked even on a silent connection.
            curl_multi_poll(m_Multi.get(), nullptr, 0, PollMilliseconds, nullptr);
        }
        return "The request was cancelled";
    }

    // An exception must not pass through the library: it ends the transfer and is thrown again afterwards.
    template <void (Transfer::*Handler)(std::string_view)>
    static std::size_t Forward(char* data, std::size_t, std::size_t size, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        try {
            (transfer.*Handler)({data, size});
            // Taken after the handler has returned, so the time spent in a slow progress callback
            // does not count as a stall.
            transfer.m_LastActivity = Clock::now();
            return size;
        } catch (...) {
            transfer.m_CallbackError = std::current_exception();
            return CURL_WRITEFUNC_ERROR;
        }
    }

    void OnHeader(std::string_view line)
    {
        // Each answer in a chain of redirections begins with a status line. Clearing here leaves
        // only the headers of the last one.
        if (line.starts_with("HTTP/"))
            m_Answer.headers.clear();
        else if (const std::size_t colon = line.find(':'); colon != line.npos)
            m_Answer.headers[ToLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
    }

    void OnBody(std::string_view bytes)
    {
        // The size limit guards memory only, so a download to a file may be longer. In memory,
        // with a limit of 100 and 90 bytes held, 10 more fit and 11 end the transfer.
        if (!m_Order.file.empty()) {
            m_File << bytes;
            RequireWritten();
        } else if (m_Answer.bytes.size() + bytes.size() > m_Order.options.maxBytes) {
            throw std::runtime_error(Format("The answer is longer than {0} bytes", m_Order.options.maxBytes));
        } else {
            m_Answer.bytes += bytes;
        }

        curl_off_t total = -1;
        curl_easy_getinfo(m_Easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        m_Total = total;
        m_Received += std::ssize(bytes);
        if (m_Order.onProgress)
            m_Order.onProgress(m_Received, total);
    }

    const Order m_Order;
    MultiHandle m_Multi;
    std::atomic<bool> m_IsCancelled = false;
    std::atomic<bool> m_IsDone = false;
    std::atomic<std::int64_t> m_Received = 0;
    std::atomic<std::int64_t> m_Total = -1;

    // These belong to the worker until it is done.
    Answer m_Answer;
    char m_Reason[CURL_ERROR_SIZE] = {};
    // Declared before m_Easy, and so destroyed after it, because the easy handle refers to the
    // form.
    MimeHandle m_Mime;
    EasyHandle m_Easy;
    std::ofstream m_File;
    Clock::time_point m_LastActivity;
    std::exception_ptr m_CallbackError;

    std::future<void> m_Worker;
};

WebRequest::WebRequest(std::unique_ptr<Transfer> transfer) : m_Transfer(std::move(transfer)) {}
// Only the pointer moves. The Transfer keeps its address, which the running worker holds. A
// request that was moved from may only be assigned to or destroyed.
WebRequest::WebRequest(WebRequest&&) noexcept = default;
// Assigning over a running request destroys its Transfer, which cancels it and blocks until its
// thread ends.
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

WebRequest WebRequest::Get(std::string url, WebOptions options)
{
    return WebRequest(std::make_unique<Transfer>(Order{std::move(url), options}));
}

WebRequest WebRequest::Post(std::string url, std::vector<FormField> form, WebOptions options)
{
    return WebRequest(std::make_unique<Transfer>(Order{std::move(url), options, std::move(form)}));
}

WebRequest WebRequest::Download(std::string url, std::filesystem::path file, ProgressHandler onProgress,
                                WebOptions options)
{
    return WebRequest(
        std::make_unique<Transfer>(Order{std::move(url), options, {}, std::move(file), std::move(onProgress)}));
}

bool WebRequest::IsDone() const
{
    return m_Transfer->IsDone();
}

Until WebRequest::Finished() const
{
    // Holds the Transfer itself, so it survives a move of the request but must not be used after
    // the request is destroyed.
    return Until([transfer = m_Transfer.get()] { return transfer->IsDone(); });
}

void WebRequest::Wait() const
{
    m_Transfer->Wait();
}

void WebRequest::Cancel()
{
    m_Transfer->Cancel();
}

std::int64_t WebRequest::BytesReceived() const
{
    return m_Transfer->Received();
}

std::int64_t WebRequest::TotalBytes() const
{
    return m_Transfer->Total();
}

const std::string& WebRequest::Error() const
{
    return m_Transfer->Result().error;
}

int WebRequest::Status() const
{
    return m_Transfer->Result().status;
}

const std::string& WebRequest::Bytes() const
{
    return m_Transfer->Result().bytes;
}

std::optional<std::string> WebRequest::Header(std::string_view name) const
{
    const auto& headers = m_Transfer->Result().headers;
    // Names are stored in lower case, so the one asked for is lowered to match.
    const auto header = headers.find(ToLower(name));
    return header == headers.end() ? std::nullopt : std::optional(header->second);
}

} // namespace Engine
