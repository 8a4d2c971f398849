#pragma once

#include "engine/animation/Tween.h"
#include "ui/controls/GuiImage.h"
#include "ui/controls/GuiText.h"

namespace Client {

class ClientHammer;

// Sums up the running hammer burst after each strike.
class GuiHammer : public Gui::GuiImage {
public:
    explicit GuiHammer(Engine::Transform* window);

    // Stays for `stopTime` seconds. Does nothing for null.
    void ShowText(const ClientHammer* hammer, float stopTime);
    void EndTweener() { m_Tweener.Kill(); }

protected:
    void OnUpdate(Gui::ControlBehaviour*) override;

private:
    std::shared_ptr<Gui::GuiText> m_Damage = Create<Gui::GuiText>("damage");
    std::shared_ptr<Gui::GuiText> m_HitCount = Create<Gui::GuiText>("hit/Text");
    std::shared_ptr<Gui::GuiText> m_Money = Create<Gui::GuiText>("money/Text");
    float m_StopTime = 0;
    Engine::Tween m_Tweener;
};

} // namespace Client
