#pragma once

#include "engine/canvas/events/PointerEvent.h"
#include "world/models/UIRoleModel.h"

namespace Demos {

// Stands a model on each of its children, which are named by the ids of their rows. The models take aim at a press,
// and obey the messages "Idle", "Walk", "Attack", "Die", "Wound", "Turn" and "Weapon".
class RoleModelDirector : public Engine::Behaviour, public Engine::IPointerDownHandler {
public:
    void Start() override;
    void OnPointerDown(Engine::PointerEvent& event) override;
    void ReceiveMessage(std::string_view name, const std::string& argument) override;

private:
    std::vector<Engine::Ref<Client::UIRoleModel>> m_Models;
};

} // namespace Demos
