#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Framework {

// Ends an effect after its time.
class AutoDestroy : public Engine::Behaviour {
public:
    float DestroyTime() const { return m_DestroyTime; }
    // Before its first frame.
    void SetDestroyTime(float seconds) { m_DestroyTime = seconds; }
    // Called when the object is destroyed, for whatever reason but the end of the run.
    void FireOnComplete(std::function<void(AutoDestroy&)> action) { m_OnCompleted = std::move(action); }

    void DescribeFields(Engine::FieldList& fields) override;
    void Start() override;
    void OnDestroy() override;

private:
    float m_DestroyTime = 1;
    std::function<void(AutoDestroy&)> m_OnCompleted;
};

} // namespace Framework
