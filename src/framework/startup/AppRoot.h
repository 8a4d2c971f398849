#pragma once

#include "framework/Singleton.h"
#include "framework/bus/Facade.h"
#include "framework/bus/NotiData.h"

namespace Framework {

class AppRoot final : public Facade, public Singleton<AppRoot> {
public:
    AppRoot() { InitFramework(); }

    // Brings up the managers and, through them, the game. A second call does nothing.
    void StartUp();

private:
    void InitFramework() override;
};

} // namespace Framework
