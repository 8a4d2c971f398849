#pragma once

#include "world/bars/SpriteHPBar.h"

namespace Client {

// The bar that fills above the machine while it opens a mission's box.
class SpriteOpenBox : public SpriteHPBar {
public:
    bool IsOpening() const { return m_IsOpening; }
    float Duration() const { return m_Duration; }
    // A duration of 0 never fills.
    void OpenBox(float duration, std::function<void(SpriteOpenBox&)> action);

    void LateUpdate() override;

private:
    std::function<void(SpriteOpenBox&)> m_OnFinish;
    float m_Duration = 0;
    float m_StartTime = 0; // seconds since it began
    bool m_IsOpening = false;
};

} // namespace Client
