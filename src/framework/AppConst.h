#pragma once

#include <string>
#include <string_view>

namespace Framework::AppConst {

inline constexpr bool DebugMode = false;
inline constexpr bool UpdateMode = false;
inline constexpr bool LuaByteMode = false;
inline constexpr bool LuaBundleMode = false;
inline constexpr std::string_view LuaTempDir = "Lua/";
inline constexpr bool SaveGameRecord = true;
inline constexpr bool InfoEncrypted = false;
inline constexpr bool PicToLocal = true;
inline constexpr bool EnableEncrypt = true;

inline constexpr int TimerInterval = 1; // seconds
inline constexpr int GameFrameRate = 30;

inline constexpr std::string_view AppName = "Framework";
inline constexpr std::string_view AppPrefix = "Framework_";
inline constexpr std::string_view ExtName = ".vbund";
inline constexpr std::string_view AssetDir = "StreamingAssets";

// What a deployment may change. A run starts with the built-in settings asset "AppSettings".
struct Settings {
    Settings();

    std::string resourceServer; // "https://host", or empty for none
    double downloadStallSeconds = 0;
    std::string textAssetPassword;
    std::string encryptKey;
    std::string socketAddress;
    int socketPort = 0;
    std::string userId;
};

Settings& GetSettings();

// The base of every address on the resource server.
std::string WebUrl();
const std::string& EncryptKey();
const std::string& SocketAddress();
int SocketPort();
const std::string& UserId();
std::string FrameworkRoot();

} // namespace Framework::AppConst
