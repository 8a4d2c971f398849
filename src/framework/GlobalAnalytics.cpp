/*
 * Passes analytics events to the platform SDK, with each call going through Report so that a
 * standard exception is logged and does not reach the game.
 */
#include "engine/services/Device.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "platform/SDKController.h"

namespace Client::Global {

namespace {

template <class Call>
void Report(Call call)
{
    try {
        // Fetching the instance happens inside the try as well, so a failure there is also caught.
        // The call runs before Report returns, which lets the lambdas below capture by reference.
        call(SDKController::Instance());
    } catch (const std::exception& error) {
        Framework::Log::ShowException(error);
    }
}

EventValues LabelOf(const std::string& eventName)
{
    // The event name is the key and the device's identifier the value.
    return {{eventName, Engine::Device::UniqueIdentifier()}};
}

} // namespace

void AnalyticsEvent(const std::string& eventId, const std::string& eventName)
{
    Report([&](SDKController& sdk) { sdk.LogEvent(eventId, LabelOf(eventName)); });
}

void AnalyticsEvent(const std::string& eventId, const std::string& eventName, int value)
{
    Report([&](SDKController& sdk) { sdk.LogEvent(eventId, LabelOf(eventName), value); });
}

void AnalyticsStartLevel(const std::string& level)
{
    Report([&](SDKController& sdk) { sdk.StartLevel(level); });
}

void AnalyticsOutLevel(const std::string& level, int code)
{
    Report([&](SDKController& sdk) { sdk.OutLevel(level, code); });
}

} // namespace Client::Global
