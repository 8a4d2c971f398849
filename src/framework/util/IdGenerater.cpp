/*
 * Packs an application id above a time and counter, or above a plain counter. Both generators read
 * shared state, so SetAppId has to come first or the top bits stay 0.
 */
#include "framework/util/IdGenerater.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"

namespace Framework::IdGenerater {

namespace {

constexpr int AppIdShift = 48;
constexpr int TimeShift = 16;

struct State {
    std::int64_t appId = 0;
    std::int64_t instanceIdGenerator = 0;
    std::uint16_t value = 0;
};

Engine::RunLocal<State> s_State;

} // namespace

void SetAppId(std::int64_t appId)
{
    s_State->appId = appId;
    // After SetAppId(2) the first instance id is (2 << 48) + 1.
    s_State->instanceIdGenerator = appId << AppIdShift;
}

int GetAppId(std::int64_t id)
{
    return static_cast<int>(id >> AppIdShift);
}

std::int64_t GenerateId()
{
    const std::int64_t seconds = static_cast<std::uint32_t>(Engine::Time::Now());
    // Shifts bind tighter than |, so id 1, second 2 and count 3 give (1 << 48) | (2 << 16) | 3.
    // The 16-bit counter wraps from 65535 to 0 and so cannot spill into the seconds.
    return s_State->appId << AppIdShift | seconds << TimeShift | ++s_State->value;
}

std::int64_t GenerateInstanceId()
{
    return ++s_State->instanceIdGenerator;
}

} // namespace Framework::IdGenerater
