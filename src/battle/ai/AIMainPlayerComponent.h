#pragma once

#include "battle/ai/AIComponent.h"

namespace Client {

// The machine walks right until monsters come, then closes in on its target and shoots.
class AIMainPlayerComponent final : public AIComponent {
public:
    void Update() override;
    void OnMoveStep(GameMoveAction& move, Role& role) override;
};

} // namespace Client
