#pragma once

#include <any>
#include <string>
#include <utility>

namespace Framework {

namespace NotiConst {
inline constexpr char START_UP[] = "StartUp";
inline constexpr char DISPATCH_MESSAGE[] = "DispatchMessage";

// These carry a MessageBody.
inline constexpr char UPDATE_MESSAGE[] = "UpdateMessage";
inline constexpr char UPDATE_MESSAGE_END[] = "UpdateMessageEnd";
inline constexpr char UPDATE_EXTRACT[] = "UpdateExtract";
inline constexpr char UPDATE_EXTRACT_END[] = "UpdateExtractEnd";
inline constexpr char UPDATE_DOWNLOAD[] = "UpdateDownload";
inline constexpr char UPDATE_DOWNLOAD_FAILED[] = "UpdateDownloadFailed";
inline constexpr char UPDATE_PROGRESS[] = "UpdateProgress";
} // namespace NotiConst

struct MessageBody {
    std::string Message;
    std::string UserToken; // of the job that sent it
};

// A notification on its way from a worker to the main thread.
struct NotiData {
    NotiData(std::string name, std::any param) : evName(std::move(name)), evParam(std::move(param)) {}

    NotiData(std::string name, std::string message, std::string userToken)
        : NotiData(std::move(name), MessageBody{std::move(message), std::move(userToken)})
    {}

    std::string evName;
    std::any evParam;
};

} // namespace Framework
