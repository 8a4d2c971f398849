#include "framework/startup/AppStartUpCommand.h"

#include "framework/SoundManager.h"
#include "framework/pools/ObjectPoolManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/schedule/TimerManager.h"
#include "framework/startup/AppView.h"
#include "framework/startup/InitManager.h"
#include "framework/update/ThreadManager.h"
#include "ui/PanelManager.h"

using namespace Framework;

void AppStartUpCommand::Execute(const ICommandData&)
{
    if (auto* generator = Engine::SceneObject::Find("GlobalGenerator"))
        generator->AddComponent<AppView>();

    PanelManager::Instance().Init();
    SoundManager::Instance().Init();
    TimerManager::Instance().Init();
    ResourceManager::Instance().Init();
    ThreadManager::Instance().Init();
    ObjectPoolManager::Instance().Init();
    InitManager::Instance().Init();
}
