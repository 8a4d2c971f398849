#pragma once

#include "battle/ai/AIComponent.h"

namespace Client {

// A pet fights whatever is there, and otherwise roams ahead of its master.
class AIPetComponent final : public AIComponent {
public:
    void Update() override;
    void OnMoveStep(GameMoveAction& move, Role& role) override;

private:
    void Wander();
};

} // namespace Client
