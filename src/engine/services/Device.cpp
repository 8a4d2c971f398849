#include "engine/services/Device.h"

#include "engine/Runtime.h"
#include "engine/core/Files.h"
#include "engine/core/Logger.h"
#include "engine/core/RunLocal.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Strings.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>

namespace Engine::Device {

namespace {

constexpr std::size_t IdentifierDigits = 32;

RunLocal<std::string> s_Identifier;

std::string_view Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Empty when the file cannot be read.
std::string FirstLine(const std::filesystem::path& file)
{
    std::string line;
    std::getline(std::ifstream(file), line);
    return std::string(Trim(line));
}

bool LeadsOutside(const ifaddrs& link)
{
    constexpr unsigned Working = IFF_UP | IFF_RUNNING;
    if (!link.ifa_addr || (link.ifa_flags & (Working | IFF_LOOPBACK)) != Working)
        return false;
    if (link.ifa_addr->sa_family == AF_INET6)
        return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(link.ifa_addr)->sin6_addr);
    return link.ifa_addr->sa_family == AF_INET;
}

bool IsMobileModem(std::string_view name)
{
    return name.starts_with("ww") || name.starts_with("rmnet") || name.starts_with("pdp_ip");
}

utsname SystemNames()
{
    utsname names{};
    uname(&names);
    return names;
}

std::filesystem::path UserDataFolder()
{
    if (const std::filesystem::path folder = Environment("XDG_DATA_HOME"); folder.is_absolute())
        return folder;
    if (Environment("HOME").empty())
        throw std::runtime_error("There is no folder to save the game in: neither XDG_DATA_HOME nor HOME is set.");
    return std::filesystem::path(Environment("HOME")) / ".local/share";
}

} // namespace

SystemLanguage LanguageOfLocale(std::string_view locale)
{
    const std::string name = ToLower(locale.substr(0, locale.find_first_of(".@:")));
    const auto parts = Split(ReplaceAll(name, "-", "_"), '_');
    if (parts[0] != "zh") {
        const bool isEnglish = parts[0] == "en" || parts[0] == "c" || parts[0] == "posix" || parts[0].empty();
        return isEnglish ? SystemLanguage::English : SystemLanguage::Other;
    }
    if (parts.size() == 1)
        return SystemLanguage::Chinese;
    const bool isTraditional = parts[1] == "tw" || parts[1] == "hk" || parts[1] == "mo" || parts[1] == "hant";
    return isTraditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
}

SystemLanguage Language()
{
    if (const auto language = Application::Settings().language)
        return *language;
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const std::string_view locale = Environment(variable); !locale.empty())
            return LanguageOfLocale(locale);
    return SystemLanguage::English;
}

Reachability InternetReachability()
{
    if (const auto reachability = Application::Settings().reachability)
        return *reachability;

    Reachability best = Reachability::NotReachable;
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0)
        return best;
    for (const ifaddrs* link = links; link; link = link->ifa_next)
        if (LeadsOutside(*link))
            best = std::max(best, IsMobileModem(link->ifa_name) ? Reachability::CarrierNetwork
                                                                : Reachability::LocalAreaNetwork);
    freeifaddrs(links);
    return best;
}

Platform GetPlatform()
{
    return Application::Settings().platform;
}

bool IsEditor()
{
    const Platform platform = GetPlatform();
    return platform == Platform::MacEditor || platform == Platform::WindowsEditor || platform == Platform::LinuxEditor;
}

bool IsMobile()
{
    return GetPlatform() == Platform::IPhone || GetPlatform() == Platform::Android;
}

std::string UniqueIdentifier()
{
    std::string& identifier = *s_Identifier;
    if (!identifier.empty())
        return identifier;

    const std::filesystem::path file = PersistentPath() / "device-id";
    identifier = FirstLine(file);
    if (identifier.size() != IdentifierDigits) {
        std::random_device entropy;
        identifier = Format("{0:x8}{1:x8}{2:x8}{3:x8}", entropy(), entropy(), entropy(), entropy());
        // On a full disk it lasts for this run only.
        Guarded([&] { Files::Replace(file, identifier + "\n"); });
    }
    return identifier;
}

std::string Version()
{
    if (const auto& version = Application::Settings().version)
        return *version;
    return std::string(Trim(Files::Read(DataPath() / "version.txt")));
}

const std::filesystem::path& DataPath()
{
    return Application::Settings().dataPath;
}

const std::filesystem::path& PersistentPath()
{
    return Application::Settings().persistentPath;
}

std::filesystem::path StreamingAssetsPath()
{
    return DataPath() / "StreamingAssets";
}

std::string Model()
{
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    return product.empty() ? SystemNames().machine : product;
}

std::string Name()
{
    return SystemNames().nodename;
}

std::string OperatingSystem()
{
    const utsname names = SystemNames();
    return Format("{0} {1} {2}", names.sysname, names.release, names.machine);
}

int MemoryMegabytes()
{
    return SDL_GetSystemRAM();
}

void FillInFolders(RunSettings& settings)
{
    if (settings.dataPath.empty()) {
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
        settings.dataPath = program.parent_path().parent_path() / "share/ironstride";
    }
    if (settings.persistentPath.empty())
        settings.persistentPath = UserDataFolder() / settings.folderName;
    std::filesystem::create_directories(settings.persistentPath);
}

} // namespace Engine::Device
