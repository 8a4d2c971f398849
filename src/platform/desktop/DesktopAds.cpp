/*
 * Stands in for an advertisement network with templates from a local bundle, and answers through
 * the m_Report callback. A request starts the Load routine, which after a short delay either notes
 * a video or interstitial in m_Loaded or opens the banner. Showing a full-screen one uses up its
 * note and opens an AdView, whose events are forwarded as reports. Initialize has to come first,
 * because it sets the callback that the other methods call.
 */
#include "platform/desktop/DesktopAds.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Require.h"
#include "engine/scene/Template.h"
#include "framework/resources/ResourceManager.h"
#include "platform/desktop/AdView.h"

#include <array>

using Kind = AdEvent::Kind;

namespace {

constexpr const char* BundleName = "game_quorra/ui/adverts.vbund";
constexpr const char* RewardLabel = "reward";
constexpr const char* MissingTemplate = "the advertisement cannot be read";

// By `BannerPosition`.
constexpr std::array<Vector2, 7> BannerAnchors{{{0, 1}, {0.5f, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}}};

} // namespace

void DesktopAds::Initialize(Configuration configuration)
{
    m_Report = std::move(configuration.report);
    // Sent before this method returns, so the receiver must be ready for it by the time it calls
    // Initialize.
    m_Report({Kind::Initialized, AdFormat::RewardedVideo, configuration.unit});
}

void DesktopAds::RequestVideo(const std::string& unit, const std::string& /*keywords*/)
{
    StartRoutine(Load(AdFormat::RewardedVideo, unit));
}

bool DesktopAds::HasVideo(const std::string& unit) const
{
    // True from the end of the loading delay until the video is shown. The format is part of the
    // key, so an interstitial loaded for the same unit does not count.
    return m_Loaded.contains({AdFormat::RewardedVideo, unit});
}

void DesktopAds::ShowVideo(const std::string& unit)
{
    ShowFullScreen(AdFormat::RewardedVideo, unit, "AdVideo");
}

void DesktopAds::RequestInterstitial(const std::string& unit, const std::string& /*keywords*/)
{
    StartRoutine(Load(AdFormat::Interstitial, unit));
}

void DesktopAds::ShowInterstitial(const std::string& unit)
{
    ShowFullScreen(AdFormat::Interstitial, unit, "AdInterstitial");
}

void DesktopAds::CreateBanner(const std::string& unit, BannerPosition position)
{
    // Needed because emplace leaves an existing entry as it is, and the old position and view
    // would remain.
    DestroyBanner(unit);
    m_Banners.emplace(unit, Banner{position});
    StartRoutine(Load(AdFormat::Banner, unit));
}

void DesktopAds::ShowBanner(const std::string& unit, bool isShown)
{
    const auto found = m_Banners.find(unit);
    if (found == m_Banners.end())
        return;
    Banner& banner = found->second;
    // Kept even while there is no view: OpenBanner applies it later, so a banner hidden during the
    // loading delay opens hidden.
    banner.isShown = isShown;
    if (banner.view)
        banner.view->GetSceneObject()->SetActive(isShown);
}

void DesktopAds::DestroyBanner(const std::string& unit)
{
    // Removing the entry also calls off a load in progress, since OpenBanner returns when it finds
    // none.
    if (const auto banner = m_Banners.extract(unit); banner && banner.mapped().view)
        Engine::Destroy(banner.mapped().view->GetSceneObject());
}

// No template is read before it is shown: the first requests come while a first start is still copying the bundles.
Engine::Routine DesktopAds::Load(AdFormat format, std::string unit)
{
    // The unit is a copy because the routine goes on after this wait, when the caller's string may
    // be gone.
    co_await Engine::Seconds(LoadSeconds);
    if (unit.empty()) {
        m_Report({Kind::LoadFailed, format, unit, "the unit has no name"});
    } else if (format == AdFormat::Banner) {
        OpenBanner(unit);
    } else {
        // The set holds a unit once, so two requests before a showing give two Loaded reports but
        // only one showing.
        m_Loaded.emplace(format, unit);
        m_Report({Kind::Loaded, format, unit});
    }
}

void DesktopAds::OpenBanner(const std::string& unit)
{
    const auto found = m_Banners.find(unit);
    // A unit destroyed and created again within the delay has two loads running. The first to end
    // opens the banner, and the second finds the view and stops here.
    if (found == m_Banners.end() || found->second.view)
        return;
    Banner& banner = found->second;
    banner.view = OpenView(AdFormat::Banner, unit, "AdBanner");
    if (!banner.view)
        return m_Report({Kind::LoadFailed, AdFormat::Banner, unit, MissingTemplate});

    auto& strip = Engine::Require<Engine::RectTransform>(*banner.view->GetTransform(), "strip");
    // The position serves as an index, so the table must keep the order of the enum; a value past
    // the seven entries throws. Using one point as both anchor and pivot holds the strip inside
    // the edge: {1, 0} puts that corner of the strip on the same corner of its parent.
    const Vector2& anchor = BannerAnchors.at(static_cast<std::size_t>(banner.position));
    strip.SetAnchors(anchor, anchor);
    strip.SetPivot(anchor);
    strip.SetAnchoredPosition({0, 0});
    ShowBanner(unit, banner.isShown);
    m_Report({Kind::Loaded, AdFormat::Banner, unit, {}, strip.Size().y});
}

void DesktopAds::ShowFullScreen(AdFormat format, const std::string& unit, const char* name)
{
    // Tested before the note in m_Loaded is erased, so an advertisement refused here stays loaded
    // for another try.
    if (m_FullScreen && m_FullScreen->IsActiveAndEnabled())
        return m_Report({Kind::ShowFailed, format, unit, "another advertisement is showing"});
    // Checks and uses up the note in one step. Each showing therefore needs a request of its own,
    // even if the template then cannot be read.
    if (!m_Loaded.erase({format, unit}))
        return m_Report({Kind::ShowFailed, format, unit, "nothing is loaded"});
    m_FullScreen = OpenView(format, unit, name);
    m_Report(m_FullScreen ? AdEvent{Kind::Shown, format, unit}
                          : AdEvent{Kind::ShowFailed, format, unit, MissingTemplate});
}

AdView* DesktopAds::OpenView(AdFormat format, const std::string& unit, const char* name)
{
    const auto asset = Framework::ResourceManager::Instance().LoadAsset<Engine::Template>(BundleName, name);
    if (!asset)
        return nullptr;
    Engine::SceneObject* object = Engine::Instantiate(asset->Root());
    object->SetName(name);
    Engine::KeepAcrossScenes(*object);

    auto* view = object->GetComponent<AdView>();
    const auto forward = [this](Engine::Event<>& notice, const AdEvent& event) {
        // The closure holds copies of the callback and the event, not this object, because the
        // view is kept across scenes and may outlast it.
        notice.Connect([report = m_Report, event] { report(event); }).Release();
    };
    forward(view->onClicked, {Kind::Clicked, format, unit});
    forward(view->onClosed, {Kind::Closed, format, unit});
    // Only a video reports a reward; an interstitial whose countdown runs out reports just that it
    // closed.
    if (format == AdFormat::RewardedVideo)
        forward(view->onFinished, {Kind::Rewarded, format, unit, RewardLabel, 1});
    return view;
}
