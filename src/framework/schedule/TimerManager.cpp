/*
 * Calls TimerUpdate on the registered targets from one repeating ticker. Removing a record only
 * marks it, and Run erases marked records and those without a target at the end of a tick.
 */
#include "framework/schedule/TimerManager.h"

#include "framework/AppConst.h"

#include <algorithm>

namespace Framework {

void TimerManager::Start()
{
    StartTimer(AppConst::TimerInterval);
}

void TimerManager::StartTimer(float seconds)
{
    // The old ticker has to go first, or two would tick the same records.
    StopTimer();
    m_Interval = seconds;
    m_Ticker = InvokeRepeating([this] { Run(); }, 0, seconds);
}

void TimerManager::StopTimer()
{
    m_Ticker.Stop();
}

void TimerManager::AddTimerEvent(const std::shared_ptr<TimerInfo>& info)
{
    if (info && !Holds(info))
        m_Objects.push_back(info);
}

void TimerManager::RemoveTimerEvent(const std::shared_ptr<TimerInfo>& info)
{
    // The list never takes in null, so Holds also turns null away before the access.
    if (Holds(info))
        info->deleted = true;
}

void TimerManager::StopTimerEvent(const std::shared_ptr<TimerInfo>& info)
{
    if (Holds(info))
        info->stop = true;
}

void TimerManager::ResumeTimerEvent(const std::shared_ptr<TimerInfo>& info)
{
    if (Holds(info))
        info->deleted = false;
}

bool TimerManager::Holds(const std::shared_ptr<TimerInfo>& info) const
{
    return std::ranges::find(m_Objects, info) != m_Objects.end();
}

void TimerManager::Run()
{
    // By index: a target may add records.
    for (std::size_t i = 0; i < m_Objects.size(); ++i) {
        // The copied pointer keeps the record valid if an added one makes the list reallocate.
        // Records added now are ticked in this same pass.
        const auto info = m_Objects[i];
        if (info->deleted || info->stop || !info->target)
            continue;
        info->target->TimerUpdate();
        ++info->tick;
    }
    std::erase_if(m_Objects, [](const auto& info) { return info->deleted || !info->target; });
}

} // namespace Framework
