#pragma once

#include "battle/LogicObject.h"

namespace Client {

class Role;

// Makes a boss charge: every few seconds, the walk that it is on goes at double speed. No pause holds it up.
class AIAssaultComponent final : public IComponent {
public:
    static constexpr float AssaultTime = 3;

    void Awake(LogicObject& owner) override;
    void Start() override {}
    void Update() override;
    void LateUpdate() override {}
    void Destroy() override {}
    void Stop() override {}
    void Resume() override {}
    bool IsRunning() const override { return true; }

private:
    // Seconds since the last charge.
    float m_StartTime = 0;
    Role* m_CurrentRole = nullptr;
};

} // namespace Client
