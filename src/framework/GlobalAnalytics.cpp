#include "framework/Global.h"

// The game has no analytics service yet, so these calls go nowhere.
namespace Client::Global {

void AnalyticsEvent(const std::string& /*eventId*/, const std::string& /*eventName*/) {}

void AnalyticsEvent(const std::string& /*eventId*/, const std::string& /*eventName*/, int /*value*/) {}

void AnalyticsStartLevel(const std::string& /*level*/) {}

void AnalyticsOutLevel(const std::string& /*level*/, int /*code*/) {}

} // namespace Client::Global
