#pragma once

#include "engine/core/Routine.h"
#include "framework/update/FileList.h"

#include <functional>
#include <memory>
#include <string>

// Brings the data folder in line with the resource server's list. Nothing in the folder changes until every file has
// arrived and matches its size and digest.
namespace Framework::UpdateFile {

struct OK {
    bool ok = false;
};

// Decides, perhaps over many frames, whether the download may begin.
using UpdatePredicate = std::function<Engine::Routine(std::string userToken, int fileCount, std::shared_ptr<OK> ok)>;

// Unforced, it only calls `onEnd`, inside this call. A failure calls `onEnd` and then sends "更新失败!>" with the
// address that failed; a refusal ends without either.
void StartUpdateResource(std::string url, bool isForceDir, std::string userToken, UpdatePredicate onCanUpdate,
                         std::function<void()> onEnd);
void StartUpdateResource(std::string url, bool isForceDir, std::string userToken, std::function<void()> onEnd);

// The listed files that are missing or differ; unforced, only those whose folder exists. A DataError for a bad list.
std::vector<FileList::Entry> CalcCanDownloadFiles(const std::string& localDataDir, std::string_view list,
                                                  bool isForceDir);
// The time stamp that keeps caches from answering: 14 digits, on the 12-hour clock.
std::string GetRandom();

// Hooks for the notifications of jobs other than the start-up.
inline void CallLuaOnUpdateResourceMessage(const std::string& /*notification*/, const std::string& /*value*/,
                                           const std::string& /*userToken*/)
{}
inline void FireOnUpdateResourceMessage() {}

} // namespace Framework::UpdateFile
