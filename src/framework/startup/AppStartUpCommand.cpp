/*
 * Attaches the notification listener, routes socket messages to their command and initialises the
 * managers one after another.
 */
#include "framework/startup/AppStartUpCommand.h"

#include "framework/SoundManager.h"
#include "framework/network/AppSocketCommand.h"
#include "framework/network/NetworkManager.h"
#include "framework/pools/ObjectPoolManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/schedule/TimerManager.h"
#include "framework/startup/AppRoot.h"
#include "framework/startup/AppView.h"
#include "framework/startup/InitManager.h"
#include "framework/update/ThreadManager.h"
#include "ui/PanelManager.h"

using namespace Framework;

void AppStartUpCommand::Execute(const ICommandData&)
{
    if (auto* generator = Engine::SceneObject::Find("GlobalGenerator"))
        generator->AddComponent<AppView>();

    AppRoot::Instance().RegisterCommand(NotiConst::DISPATCH_MESSAGE, CommandOf<AppSocketCommand>());

    PanelManager::Instance().Init();
    SoundManager::Instance().Init();
    TimerManager::Instance().Init();
    NetworkManager::Instance().Init();
    ResourceManager::Instance().Init();
    ThreadManager::Instance().Init();
    ObjectPoolManager::Instance().Init();
    // Stays last: with a complete folder and a package of plain files, this call can go through
    // repair and on towards the launch before it returns, so the managers above must be ready by
    // then.
    InitManager::Instance().Init();
}
