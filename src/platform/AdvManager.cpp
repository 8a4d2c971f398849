/*
 * Handles one rewarded video request at a time. OpenAd stores the caller's two callbacks in
 * s_State, then ShowOrLoadVideo either shows a ready video or starts loading one. The handlers
 * connected to the controller's events settle the request later: the reward event only marks it,
 * the close event chooses between the callbacks by that mark, and a playback failure takes the
 * path without reward. Progress is reported as details of a single analytics event.
 */
#include "platform/AdvManager.h"

#include "engine/services/Device.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "framework/texts/GameColor.h"
#include "framework/texts/GameText.h"
#include "platform/AdsController.h"
#include "platform/AnalyticsEvents.h"
#include "ui/hints/ScrollHintText.h"
#include "ui/screens/dialogs/SheetPrompt.h"

#include <optional>

namespace Client {

using Framework::Log;
using Framework::ScrollHintText;

namespace {

// Lasts from `OpenAd` until its video closes, so nothing that comes later can pay it again.
struct Request {
    std::function<void()> action;
    std::function<void()> withoutReward;
    // Set by the reward event and read when the video closes; a close without it counts as not
    // watched.
    bool isRewarded = false;
};

struct State {
    Engine::Ref<AdsController> controller;
    Engine::Connections subscriptions;
    // Empty while nothing is pending. Storing a new request replaces one that is still pending,
    // whose callbacks then do not run.
    std::optional<Request> request;
};

Engine::RunLocal<State> s_State;

void Report(const std::string& detail)
{
    Global::AnalyticsEvent(AnalyticsEventID::OpenAdv, detail);
}

void AdsController_MOnRewardedVideoReceivedRewardEvent()
{
    if (s_State->request)
        s_State->request->isRewarded = true;
}

void AdsController_MOnRewardedVideoClosedEvent()
{
    // Taken out of the shared state before a callback runs, because the callback may call OpenAd
    // and store a new request that a later reset would wipe out. A repeated close finds nothing
    // and returns.
    const std::optional<Request> request = std::exchange(s_State->request, std::nullopt);
    if (!request)
        return;
    try {
        // The reward event must come before the close: the mark is read once here, and a later
        // reward has no request left to set it on.
        if (!request->isRewarded) {
            ScrollHintText::ShowText(GameText::GetText(GameTextID::NotWatchAD));
            if (request->withoutReward)
                request->withoutReward();
            return;
        }
        if (request->action)
            request->action();
        ScrollHintText::ShowText(GameText::GetText(GameTextID::WatchADReward));
        // Reached only if the action returned without throwing, so a failed action is logged and
        // not counted as finished.
        Report("finish");
    } catch (const std::exception& error) {
        Log::ShowException(error);
    }
}

// No close follows, and the screen that asked for the video may be gone already.
void AdsController_MOnRewardedVideoFailedToPlayEvent()
{
    const std::optional<Request> request = std::exchange(s_State->request, std::nullopt);
    if (!request)
        return;
    try {
        ScrollHintText::ShowText(GameColor::TextError, GameText::GetText(GameTextID::VideoFailed));
        // The reward mark is not looked at here, so a failed video never runs the action.
        if (request->withoutReward)
            request->withoutReward();
    } catch (const std::exception& error) {
        Log::ShowException(error);
    }
}

bool ShowOrLoadVideo(AdsController* controller)
{
    if (controller && controller->IsVideoReady()) {
        Report("ok");
        controller->ShowVideo();
        return true;
    }

    ScrollHintText::ShowText(GameColor::TextError, GameText::GetText(GameTextID::VideoFailed));
    Report("failed");
    // Loading now gives a later attempt a chance to find a video ready; this attempt still counts
    // as failed.
    if (controller)
        controller->LoadVideo();
    else
        Log::ShowError("No video can be shown: the scene has no AdsController");
    return false;
}

} // namespace

bool AdvManager::OpenAd(std::function<void()> action, const std::string& eventName, std::function<void()> withoutReward)
{
    try {
        // Tests the reference and not a flag, so a call that found no controller leaves the next
        // one to look again.
        if (!s_State->controller)
            RegisterAdvCallbackEvent();

        // Reported before the network check, so an offline attempt sends two details: the
        // placement, then NotReachable.
        Report(eventName);
        if (Engine::Device::InternetReachability() == Engine::Reachability::NotReachable) {
            Report("NotReachable");
            SheetPrompt::OpenSheet("", GameText::GetText(GameTextID::NeedNetworking), nullptr, nullptr);
            return false;
        }

        // Stored before the video is opened, so that an event raised during ShowVideo already
        // finds its request.
        s_State->request = Request{std::move(action), std::move(withoutReward)};
        if (ShowOrLoadVideo(s_State->controller))
            return true;
        // The caller keeps its offer; only the action waits for a video that is shown later.
        if (s_State->request)
            s_State->request->withoutReward = nullptr;
        return false;
    } catch (const std::exception& error) {
        Log::ShowException(error);
        return false;
    }
}

void AdvManager::RegisterAdvCallbackEvent()
{
    // Dropping the old connections first lets this be called repeatedly without running each
    // handler twice for one event.
    UnregisterAdvEvent();
    AdsController* controller = AdsController::instance();
    s_State->controller = controller;
    if (!controller)
        return;
    s_State->subscriptions +=
        controller->MOnRewardedVideoClosedEvent.Connect([](auto&&...) { AdsController_MOnRewardedVideoClosedEvent(); });
    s_State->subscriptions += controller->MOnRewardedVideoReceivedRewardEvent.Connect(
        [](auto&&...) { AdsController_MOnRewardedVideoReceivedRewardEvent(); });
    s_State->subscriptions += controller->MOnRewardedVideoFailedToPlayEvent.Connect(
        [](auto&&...) { AdsController_MOnRewardedVideoFailedToPlayEvent(); });
}

void AdvManager::UnregisterAdvEvent()
{
    // The controller reference stays as it is, and while it is set OpenAd does not register by
    // itself; RegisterAdvCallbackEvent has to be called to connect the handlers again.
    s_State->subscriptions.Clear();
}

} // namespace Client
