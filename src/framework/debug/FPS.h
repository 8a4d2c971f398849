#pragma once

#include "engine/scene/Component.h"

#include <deque>

namespace Framework {

// The frame rate, in a box at the top of the screen while the debug console shows, and always in the editor.
class FPS : public Engine::Behaviour {
public:
    // Null when there is none.
    static FPS* Instance();
    static void CreateInstance();

    // Of the last interval, and the mean of the last hundred.
    float Value() const { return m_ValueList.empty() ? 0 : m_ValueList.back(); }
    float Average() const;

    void Awake() override;
    void Update() override;
    void OnGui() override;

private:
    float m_Accum = 0;
    int m_Frames = 0;
    std::deque<float> m_ValueList;
};

} // namespace Framework
