#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/core/text/Format.h"
#include "ui/FontIndex.h"

#include <string>

namespace Framework {

// One of the three banners below the centre of the canvas. A message takes the first free one, or pushes the oldest
// out, and fades during its last second.
class ScrollHintText : public Engine::Behaviour {
public:
    static constexpr int HintMaxCount = 3;
    static constexpr int HintLastIndex = HintMaxCount - 1;
    static constexpr float DefaultSeconds = 3;

    static void ShowText(Engine::Color color, float seconds, const std::string& text);
    static void ShowText(Engine::Color color, const std::string& text) { ShowText(color, DefaultSeconds, text); }
    static void ShowText(const std::string& text) { ShowText(Engine::Color::Yellow, text); }

    template <class First, class... Rest>
    static void ShowText(Engine::Color color, float seconds, std::string_view format, const First& first,
                         const Rest&... rest)
    {
        ShowText(color, seconds, Engine::Format(format, first, rest...));
    }

    static void Init();

    float Alpha() const { return m_ComCG->Alpha(); }
    void SetAlpha(float alpha) { m_ComCG->SetAlpha(alpha); }
    void SetFont(FontIndex font, int size);
    const std::string& GetText() const { return m_ComText->GetText(); }
    void SetText(std::string text) { m_ComText->SetText(std::move(text)); }
    Engine::Color GetColor() const { return m_ComText->GetColor(); }
    void SetColor(Engine::Color color) { m_ComText->SetColor(color); }
    // The seconds that the message has left; at 0 the banner is free.
    float GetFadeOutDuration() const { return m_FadeOutDuration; }
    void SetFadeOutDuration(float seconds);
    void SetAsLastSibling() { GetTransform()->SetAsLastSibling(); }

    void Awake() override;
    void LateUpdate() override;

private:
    static ScrollHintText& TakeSlot();

    Engine::Ref<Engine::CanvasGroup> m_ComCG;
    Engine::Ref<Engine::Text> m_ComText;
    float m_FadeOutDuration = 0;
};

} // namespace Framework
