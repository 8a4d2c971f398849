#pragma once

#include "engine/scene/Component.h"

namespace Framework {

// Pulses its object's scale: from the start scale to the end scale and back, `m_Speed` times a second.
class ScaleBehaviour : public Engine::Behaviour {
public:
    void Play(float speed, float startScale, float endScale, float completeScale, float duration, bool loop);
    // With the speed and the scales that it has.
    void Play(float duration, bool loop);
    // Leaves the object at the complete scale, where a pulse that runs out comes to rest too.
    void Stop();
    bool IsPlaying() const { return m_Duration > 0; }

    void SetScale(float scale);
    void SetSpeed(float speed) { m_Speed = speed; }
    // The complete scale is where a pulse that does not loop comes to rest.
    void SetScales(float startScale, float endScale, float completeScale);

    void DescribeFields(Engine::FieldList& fields) override;
    void Start() override;
    void Update() override;

private:
    void Restart(float duration, bool loop);

    float m_Speed = 2;
    float m_StartScale = 0.8f;
    float m_EndScale = 1.2f;
    float m_CompleteScale = 1;
    float m_Duration = 0;
    bool m_Loop = false;
    double m_StartTime = 0;
};

} // namespace Framework
