#pragma once

#include <functional>
#include <string>

namespace Client {

// The game's one way to show a rewarded video.
class AdvManager {
public:
    // True when a video is being shown; `action` then runs once if it is watched to its reward, and `withoutReward`
    // once if it is closed before or cannot be played after all. Otherwise the player has been told why not.
    // `eventName` is the placement, for analytics.
    static bool OpenAd(std::function<void()> action, const std::string& eventName,
                       std::function<void()> withoutReward = {});
    static void OpenAdvTips(const std::string&) {}

    // The first `OpenAd` registers by itself.
    static void RegisterAdvCallbackEvent();
    static void UnregisterAdvEvent();
};

} // namespace Client
