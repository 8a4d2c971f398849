#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "ui/hints/HintInfo.h"

#include <functional>

namespace Framework {

// Plays a floating label through its three phases.
class HintText : public Engine::Behaviour {
public:
    using OnFinished = std::function<void(Engine::SceneObject*)>;

    void Init(Engine::Text* text);
    // `info.moveOffset` is in world units here. Without a font nothing plays.
    void StartPlay(Vector3 position, const std::string& text, const std::shared_ptr<Engine::Font>& font,
                   const HintInfo& info, OnFinished onFinished);

    void DescribeFields(Engine::FieldList& fields) override;
    void Awake() override;
    void OnDisable() override;

private:
    Engine::Routine Play(Vector3 position, HintInfo info, OnFinished onFinished);
    void SetAlpha(float alpha);

    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    bool m_IsPlaying = false;
};

} // namespace Framework
