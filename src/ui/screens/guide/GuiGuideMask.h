#pragma once

#include "ui/controls/GuiImage.h"
#include "ui/controls/GuiText.h"
#include "ui/screens/guide/HintArrow.h"

#include <array>

namespace Client {

// Four dark bands that take every touch but those on one control, with a ring, a hand and a tip that point it out.
// They follow the control when it moves.
class GuiGuideMask : public Gui::GuiControl {
public:
    explicit GuiGuideMask(Engine::Transform* window);

    void OpenMask(GuiControl* control, HintArrow side, const std::string& description);
    // Null before the first `OpenMask`, and once the control is gone.
    GuiControl* Target() const { return m_Target && m_Target->Window() ? m_Target.Get() : nullptr; }

protected:
    void OnUpdate(Gui::ControlBehaviour*) override { FollowTarget(); }

private:
    // One for each side, in the order of HintArrow.
    struct Band {
        std::shared_ptr<Gui::GuiImage> shade;
        std::shared_ptr<Gui::GuiImage> tips;
        std::shared_ptr<Gui::GuiText> tipsText;
    };

    void FollowTarget();
    // Rectangles are in the mask's own space.
    void PlaceBands(const Engine::Rect& hole);
    void PlacePointer(const Engine::Rect& hole);

    std::array<Band, 4> m_Bands;
    std::shared_ptr<Gui::GuiImage> m_Circle = Create<Gui::GuiImage>("circle");
    // Stands in for the plain ring when the template has it.
    Engine::Ref<Engine::Transform> m_CircleNew = FindChild("Scene_tishianniu");
    std::shared_ptr<GuiControl> m_Hand = Create<GuiControl>("hand");
    Engine::Ref<GuiControl> m_Target;
    HintArrow m_Side = HintArrow::Null;
};

} // namespace Client
