/*
 * Turns elapsed time into the bar's progress in each LateUpdate, and hands itself to a callback
 * once the duration is reached.
 */
#include "world/bars/SpriteOpenBox.h"

#include "engine/core/Time.h"

namespace Client {

void SpriteOpenBox::OpenBox(float duration, std::function<void(SpriteOpenBox&)> action)
{
    m_StartTime = 0;
    m_Duration = duration;
    m_OnFinish = std::move(action);
    m_IsOpening = true;
}

void SpriteOpenBox::LateUpdate()
{
    if (m_Duration <= 0 || !m_IsOpening)
        return;
    m_StartTime += Engine::Time::DeltaTime();
    SetProgress(m_StartTime / m_Duration);
    if (m_OnFinish && m_StartTime >= m_Duration) {
        // Cleared before the callback runs, so that an OpenBox call inside it keeps its effect.
        m_IsOpening = false;
        // The callback may open the next box.
        std::exchange(m_OnFinish, nullptr)(*this);
    }
}

} // namespace Client
