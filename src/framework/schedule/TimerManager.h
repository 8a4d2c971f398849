#pragma once

#include "framework/Manager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Framework {

class ITimerBehaviour {
public:
    virtual void TimerUpdate() = 0;

protected:
    ~ITimerBehaviour() = default;
};

struct TimerInfo {
    TimerInfo(std::string name, Engine::Ref<ITimerBehaviour> receiver)
        : className(std::move(name)), target(std::move(receiver))
    {}

    std::string className;
    Engine::Ref<ITimerBehaviour> target;
    std::int64_t tick = 0; // ticks received
    bool stop = false;
    bool deleted = false; // leaves the list at the next tick
};

// Ticks the registered records, once a second unless told otherwise.
class TimerManager : public Manager<TimerManager> {
public:
    float Interval() const { return m_Interval; }
    void SetInterval(float seconds) { m_Interval = seconds; }

    // Ticks at once and then every so many seconds.
    void StartTimer(float seconds);
    void StopTimer();

    void AddTimerEvent(const std::shared_ptr<TimerInfo>& info);
    void RemoveTimerEvent(const std::shared_ptr<TimerInfo>& info);
    void StopTimerEvent(const std::shared_ptr<TimerInfo>& info);
    // Takes back a removal; a stopped record stays stopped.
    void ResumeTimerEvent(const std::shared_ptr<TimerInfo>& info);

    void Start() override;

private:
    bool Holds(const std::shared_ptr<TimerInfo>& info) const;
    void Run();

    float m_Interval = 0;
    std::vector<std::shared_ptr<TimerInfo>> m_Objects;
    Engine::RoutineHandle m_Ticker;
};

} // namespace Framework
