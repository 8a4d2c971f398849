/*
 * Registers the start-up command while the root is constructed; StartUp sends it and then removes
 * it, so a repeated call has nothing left to run.
 */
#include "framework/startup/AppRoot.h"

#include "framework/bus/AppController.h"
#include "framework/startup/AppStartUpCommand.h"

namespace Framework {

void AppRoot::StartUp()
{
    SendCommand(NotiConst::START_UP);
    RemoveCommand(NotiConst::START_UP);
}

void AppRoot::InitFramework()
{
    if (m_Controller)
        return;
    m_Controller = &AppController::Instance();
    RegisterCommand(NotiConst::START_UP, CommandOf<AppStartUpCommand>());
}

} // namespace Framework
