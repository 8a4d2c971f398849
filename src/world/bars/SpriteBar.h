#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {
class SpriteRenderer;
}

namespace Client {

// What the two world bars share: a sliced fill that shrinks toward its left end, and a time after which they hide.
class SpriteBar : public Engine::Behaviour {
public:
    float Progress() const { return m_Progress; }
    void SetProgress(float progress);
    void SetHPWidth(float width);

    void Awake() override { Measure(); }
    void Start() override;
    void Update() override;

protected:
    // Negative: always shown. Zero: hidden. Otherwise shown for that many seconds.
    void ShowFor(float seconds);

    // The sprite on the bar's own object unless it is set.
    Engine::Ref<Engine::SpriteRenderer> m_HpSpriteRenderer;

private:
    void Measure();

    float m_HPWidth = 0;
    float m_HPHeight = 0;
    float m_Progress = 1;
    float m_ShowDuration = -1;
    bool m_IsAlwaysShow = true;
};

// A bar that is one sprite.
class SpriteHP : public SpriteBar {
public:
    void SetHp(float hp, float maxHp) { SetProgress(hp / maxHp); }
    void ShowTime(float timeLength) { ShowFor(timeLength); }
    bool Visible() const { return GetSceneObject()->ActiveSelf(); }
    void SetVisible(bool visible) { GetSceneObject()->SetActive(visible); }
    void Destroy() { Engine::Destroy(GetSceneObject()); }
};

} // namespace Client
