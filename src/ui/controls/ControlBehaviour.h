#pragma once

#include "engine/canvas/events/PointerEvent.h"

#include <memory>
#include <vector>

namespace Gui {

class GuiControl;

// Keeps the controls of one element alive, and passes the engine's callbacks to the one that was constructed last.
class ControlBehaviour final : public Engine::Behaviour,
                               public Engine::IPointerDownHandler,
                               public Engine::IPointerUpHandler {
public:
    ~ControlBehaviour() override;

    GuiControl* Control() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;

private:
    friend class GuiControl;

    // It replaces an earlier control of the same class, so wrapping an element again and again piles nothing up.
    void Keep(std::shared_ptr<GuiControl> control);
    std::shared_ptr<GuiControl> LockControl() const;

    Engine::Ref<GuiControl> m_Control;
    std::vector<std::shared_ptr<GuiControl>> m_Kept;
};

} // namespace Gui
