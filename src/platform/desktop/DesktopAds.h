#pragma once

#include "platform/AdProvider.h"

#include <map>
#include <set>
#include <utility>

class AdView;

// Fills every unit with the game's own trailer, poster or banner, from the bundle "adverts". They appear as the root
// objects "AdVideo", "AdInterstitial" and "AdBanner".
class DesktopAds : public AdProvider {
public:
    static constexpr double LoadSeconds = 0.25;

    void Initialize(Configuration configuration) override;
    void LoadPlugins(AdFormat, const std::vector<std::string>&) override {}

    void RequestVideo(const std::string& unit, const std::string& keywords) override;
    bool HasVideo(const std::string& unit) const override;
    void ShowVideo(const std::string& unit) override;

    void RequestInterstitial(const std::string& unit, const std::string& keywords) override;
    void ShowInterstitial(const std::string& unit) override;

    void CreateBanner(const std::string& unit, BannerPosition position) override;
    void ShowBanner(const std::string& unit, bool isShown) override;
    void DestroyBanner(const std::string& unit) override;

private:
    struct Banner {
        BannerPosition position;
        bool isShown = true;
        Engine::Ref<AdView> view = nullptr;
    };

    Engine::Routine Load(AdFormat format, std::string unit);
    void OpenBanner(const std::string& unit);
    void ShowFullScreen(AdFormat format, const std::string& unit, const char* name);
    // Null when its template cannot be read.
    AdView* OpenView(AdFormat format, const std::string& unit, const char* name);

    std::function<void(AdEvent)> m_Report;
    std::set<std::pair<AdFormat, std::string>> m_Loaded;
    std::map<std::string, Banner> m_Banners;
    Engine::Ref<AdView> m_FullScreen;
};
