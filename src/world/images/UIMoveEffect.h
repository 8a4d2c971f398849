#pragma once

#include "engine/canvas/RectTransform.h"

namespace Client {

// A shine: sweeps its element across the parent, rests, and sweeps again.
class UIMoveEffect : public Engine::CanvasBehaviour {
public:
    // Seconds into the sweep; a negative time is a rest before it.
    void Reset(float startTime) { m_StartTime = startTime; }

    void Start() override { m_Parent = GetRectTransform()->ParentRect(); }
    void Update() override;
    void DescribeFields(Engine::FieldList& fields) override;

private:
    float m_Speed = 0.2f; // sweeps a second
    float m_Delay = 2;
    float m_StartTime = 0;
    Engine::Ref<Engine::RectTransform> m_Parent;
};

} // namespace Client
