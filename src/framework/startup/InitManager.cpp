/*
 * Prepares the data folder and then launches the game as a chain of steps. Files kept for another
 * application version are deleted, the folder is copied from the package or repaired, the update
 * step follows, and the resource manager is initialised before Halvek takes over. The copy, repair
 * and update steps receive the next step as a callback, because their work may spread over several
 * frames.
 */
#include "framework/startup/InitManager.h"

#include "engine/Runtime.h"
#include "engine/backend/Screen.h"
#include "engine/core/Logger.h"
#include "engine/services/Device.h"
#include "engine/services/Preferences.h"
#include "framework/AppConst.h"
#include "framework/Log.h"
#include "framework/network/NetworkManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/startup/ExtractFile.h"
#include "framework/startup/Halvek.h"
#include "framework/startup/UISheetLoading.h"
#include "framework/texts/GameText.h"
#include "framework/update/FileList.h"
#include "framework/util/Util.h"

namespace Framework {

namespace {

// The package holds everything that the game needs, so a start never asks the server.
constexpr bool ForceUpdate = false;
// The copy takes a frame for each file, which at the game's rate would be most of a first start.
constexpr int CopyFrameRate = 120;

// Nothing can be played after a failed step, and a loading screen that stays would not say why.
template <class Step>
void RunStartStep(Step step)
{
    try {
        step();
    } catch (const std::exception& error) {
        InitManager::FailStart(error);
    }
}

void DiscardFilesOfOtherVersion()
{
    const std::string version = Engine::Device::Version();
    const std::string preparedFor = Engine::Preferences::GetString(InitManager::VERSION_NAME);
    // An empty preference counts as a mismatch even if the device reports an empty version too.
    // With "1.0" stored and "1.1" running, the folder is deleted and "1.1" is stored.
    if (!preparedFor.empty() && preparedFor == version)
        return;
    if (const std::string folder = Util::DataPath(); Util::IsExistDir(folder)) {
        Util::DeleteDir(folder, true);
        Log::Show("start delete..{0}", folder);
    }
    // Stored after the deletion, so a run that stops in between still finds the old version and
    // deletes again.
    Engine::Preferences::SetString(InitManager::VERSION_NAME, version);
    Engine::Preferences::Flush();
}

} // namespace

void InitManager::FailStart(const std::exception& error)
{
    Engine::Application::Fail(Client::GameText::Format(Client::GameTextID::CannotStart, error.what()));
}

void InitManager::Init()
{
    Engine::Screen::SetKeepsAwake(true);
    Engine::Application::SetTargetFrameRate(AppConst::GameFrameRate);
    RunStartStep([this] { CheckExtractResource(); });
}

void InitManager::CheckExtractResource()
{
    DiscardFilesOfOtherVersion();
    // The version is already stored at this point, even if no file has been copied yet. The list,
    // which the copy writes last, is therefore what tells a complete folder from an interrupted
    // copy.
    if (Util::IsExistFile(Util::DataPath() + FileList::Name)) {
        ExtractFile::StartRepairResource([this] { CheckUpdateResource(); });
        return;
    }
    Engine::Application::SetTargetFrameRate(CopyFrameRate);
    ExtractFile::StartExtractResource(MainToken, [this] {
        Engine::Application::SetTargetFrameRate(AppConst::GameFrameRate);
        CheckUpdateResource();
    });
}

void InitManager::CheckUpdateResource()
{
    UpdateFile::StartUpdateResource(AppConst::WebUrl(), ForceUpdate, MainToken, OnNeedUpdateResource,
                                    [this] { OnResourceInited(); });
}

Engine::Routine InitManager::OnNeedUpdateResource(std::string userToken, int fileCount,
                                                  std::shared_ptr<UpdateFile::OK> ok)
{
    // Consent is the answer wherever no question is asked. Off Wi-Fi, 3 files with the main token
    // lead to the question, while 0 files or another token return with yes.
    ok->ok = true;
    if (Util::IsWifi() || fileCount <= 0 || userToken != MainToken)
        co_return;

    // Shared by this routine and the button callback, so the slot lives as long as either holds
    // it. An empty optional means that no answer has come yet, which a plain bool could not tell
    // from a refusal.
    const auto answer = std::make_shared<std::optional<bool>>();
    UISheetLoading::OpenSheet().OpenHintBox([answer](bool yes) { *answer = yes; }, {});
    while (!answer->has_value())
        co_await Engine::NextFrame();
    ok->ok = **answer;
    if (!ok->ok)
        Engine::Application::Quit();
}

void InitManager::OnResourceInited()
{
    RunStartStep([this] {
        ResourceManager::Instance().Initialize();
        OnInitialize();
    });
}

void InitManager::OnInitialize()
{
    Client::Halvek::Go();
    // Set after Go returns, so a launch that throws leaves the flag false.
    m_IsInitialize = true;
}

void InitManager::OnDestroy()
{
    if (NetworkManager* network = NetworkManager::Existing())
        network->Unload();
    Engine::Logger::Info("~InitManager was destroyed");
}

} // namespace Framework
