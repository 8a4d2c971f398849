#pragma once

#include "framework/util/CodeUtility.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Texture;
}

// The framework's small functions. Those for the scene tree are in UtilScene.h.
namespace Framework::Util {

// Folders and addresses; each ends in "/".

// The writable folder that the package's files are copied to.
std::string DataPath();
std::string AppContentPath();
std::string GetDataUrl();
std::string GetRelativePath();

// Files. A failure throws.

bool IsExistDir(const std::string& path);
bool IsExistFile(const std::string& path);
std::string GetDirName(const std::string& path);
void CreateDir(const std::string& path);
// These two do nothing when there is nothing to delete.
void DeleteDir(const std::string& path, bool recursive);
void DeleteFile(const std::string& path);
// `pattern` may hold "*" and "?".
std::vector<std::string> GetFiles(const std::string& path, std::string_view pattern = "*", bool recursive = false);
std::int64_t GetFileSize(const std::string& path);

// With an encoding the file starts with its mark; without one the bytes are written as they are.
void WriteFile(const std::string& path, std::string_view contents, std::optional<Encoding> encoding = {});
void WriteFile(const std::string& path, std::span<const std::string> lines, std::optional<Encoding> encoding = {});
std::string ReadFileBytes(const std::string& path);
std::string ReadFile(const std::string& path, Encoding unmarked = Encoding::Utf8);
std::vector<std::string> ReadFileLines(const std::string& path, Encoding unmarked = Encoding::Utf8);
std::string GetFileText(const std::string& path);
std::shared_ptr<Engine::Texture> LoadTexture(const std::string& path);

// 32 lower-case hexadecimal digits.
std::string md5(std::string_view text);
std::string md5file(const std::string& path);

// Preferences that are texts

void SetPlayerPrefs(std::string_view key, std::string_view value);
std::string GetPlayerPrefs(std::string_view key);
bool HasKey(std::string_view key);
void DelPlayerPrefs(std::string_view key);
void DelAllPlayerPrefs();
void SavePlayerPrefs();

// The device

std::string GetDeviceUniqueIdentifier();
bool NetAvailable();
bool IsWifi();
// Lets go of the assets that nothing uses.
void ClearMemory();

// Numbers and texts

// Of a boxed number, flag or decimal text; anything else throws. Ties go to the even digit.
int Int(const std::any& value);
std::int64_t Long(const std::any& value);
// To two decimals.
float Float(const std::any& value);
// Without `max`, and with it.
int Random(int min, int max);
float Random(float min, float max);
// What follows the last "_".
std::string Uid(std::string_view uid);
// Milliseconds since 1970, universal time.
std::int64_t GetTime();
// 1, 2, 3, ... in each run.
int GetUniqueRpcId();

void ShowLog(std::string_view text);
void ShowWarning(std::string_view text);
void ShowError(std::string_view text);

// Hooks for a script layer, which the game does not have.

inline std::any CallMethod(std::string_view /*module*/, std::string_view /*func*/,
                           const std::vector<std::any>& /*args*/ = {})
{
    return {};
}

inline bool CheckEnvironment()
{
    return true;
}

inline void Toy() {}

// In the editor: -1 without packaged files, -2 without generated code. Otherwise 0.
int CheckRuntimeFile();

} // namespace Framework::Util
