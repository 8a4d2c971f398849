#pragma once

#include "ui/controls/GuiImage.h"
#include "world/bars/IGameHPBar.h"

namespace Client {

// A hit-point bar on the canvas that follows something in the battle.
class GuiHPBar : public Gui::GuiControl, public IGameHPBar {
public:
    explicit GuiHPBar(Engine::Transform* window);

    void SetFollow(GameBehaviour* follow, Vector2 offset) override;
    void ShowHp(float hp, float max) override;
    // This bar is always shown.
    void ShowDuration(float /*seconds*/) override {}
    void Destroy() override { GuiControl::Destroy(); }
    bool Visible() const override { return GuiControl::Visible(); }
    void SetVisible(bool visible) override { GuiControl::SetVisible(visible); }
    // It flashes only when its window has a ScaleBehaviour.
    bool IsFlash() const override;
    void SetIsFlash(bool isFlashing) override;

    void AdjustPos();
    void OnFollowPosChanged(Vector3 /*position*/) { AdjustPos(); }

protected:
    void OnUpdate(Gui::ControlBehaviour*) override { AdjustPos(); }

private:
    std::shared_ptr<Gui::GuiImage> m_Slider;
    Engine::Ref<GameBehaviour> m_Follow;
    Vector2 m_Offset{0}; // world units
};

} // namespace Client
