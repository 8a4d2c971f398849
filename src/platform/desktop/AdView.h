#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace Engine

// One advertisement of the desktop's, on a canvas of its own over everything else.
class AdView : public Engine::Behaviour {
public:
    // The countdown has run out; `onClosed` follows at once.
    Engine::Event<> onFinished;
    Engine::Event<> onClosed;
    Engine::Event<> onClicked;

    void DescribeFields(Engine::FieldList& fields) override;
    void Awake() override;
    void Update() override;

private:
    void ShowCountdown();
    void Close();

    float m_Seconds = 0; // 0: it stays until it is closed
    Engine::Ref<Engine::Animator> m_Clip;
    Engine::Ref<Engine::Text> m_Countdown;
    Engine::Ref<Engine::Image> m_Dial;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_Picture;

    double m_Elapsed = 0;
    Engine::Connections m_Connections;
};
