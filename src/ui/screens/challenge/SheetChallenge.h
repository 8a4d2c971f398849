#pragma once

#include "ui/SheetControl.h"

namespace Client {

class ClientChallenge;
class GuiChallengeInfo;
class GuiChallengePanel;

// Browses the challenges one at a time, and enters the chosen one.
class SheetChallenge : public SheetButton<SheetChallenge> {
public:
    explicit SheetChallenge(Engine::Transform* window);

    // Shows the challenge's reward; null changes nothing.
    void Select(const ClientChallenge* current);

private:
    std::shared_ptr<GuiChallengePanel> m_Panel;
    std::shared_ptr<GuiChallengeInfo> m_Info;
};

} // namespace Client
