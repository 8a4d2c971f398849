#pragma once

#include "framework/Manager.h"
#include "framework/update/UpdateFile.h"

#include <exception>

namespace Framework {

// Makes sure that the data folder holds this version's files, and then launches the game.
class InitManager : public Manager<InitManager> {
public:
    // Marks the notifications of the start-up; the loading screen heeds no others.
    static constexpr char MainToken[] = "MainToken";
    // The preference that says which version of the application the data folder was prepared for.
    static constexpr char VERSION_NAME[] = "_jastro_version";

    // Ends the run with a message for the player.
    static void FailStart(const std::exception& error);

    void Init() override;
    // Whether the game has been launched.
    bool IsInitialize() const { return m_IsInitialize; }

    void CheckExtractResource();
    void CheckUpdateResource();
    // Asks before a download that does not go over Wi-Fi, and quits when the player refuses.
    static Engine::Routine OnNeedUpdateResource(std::string userToken, int fileCount,
                                                std::shared_ptr<UpdateFile::OK> ok);
    void OnResourceInited();
    // Launches without reading the manifest.
    void OnInitialize();

    void OnDestroy() override;

private:
    bool m_IsInitialize = false;
};

} // namespace Framework
