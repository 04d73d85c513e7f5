#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/async/Task.h"
#include "engine/math/Rect.h"
#include "engine/services/AdMediation.h"

class AdBanner;
class AdCard;

/// Stands in for the ad-mediation service. A load takes a moment, and every ad is our own card or banner.
class LocalAdMediation : public AdMediation {
public:
    enum class Behaviour { Fill, NoFill, DisplayFail };

    LocalAdMediation();
    ~LocalAdMediation() override;

    /// The installed mediation service. Raises an error when that is not this stand-in.
    static LocalAdMediation& Installed() { return dynamic_cast<LocalAdMediation&>(Devices::Get<AdMediation>()); }

    /// How the next loads and shows go. Running out of fill also withdraws the ads that are loaded.
    void SetBehaviour(Behaviour value);
    /// While an ad covers the screen, its close button in pixels from the bottom left.
    std::optional<Rect> CloseButton() const;

    void SetKey(const std::string& key) override { hasKey = !key.empty(); }
    void Start() override;
    void SetVerboseLogging(bool value) override { verbose = value; }
    // Every ad here is a test ad, whoever watches it.
    void SetTestDevices(const std::vector<std::string>&) override {}
    void SetUserId(const std::string&) override {}
    std::string Version() const override { return "Local ads 1.0"; }

    void Load(Format format, const std::string& adUnitId) override;
    bool IsReady(Format format, const std::string& adUnitId) const override;
    void Show(Format format, const std::string& adUnitId, const std::string& placement) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackground(const std::string& adUnitId, Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;

    void BeginFrame() override;

private:
    using Slot = std::pair<Format, std::string>;
    enum class SlotState { Loading, Ready };

    /// The ad that covers the screen: a full-screen ad, or without a format an expanded banner.
    struct Showing {
        std::unique_ptr<AdCard> card;
        std::optional<Format> format;
        MediatedAd ad;
    };

    FullScreenEvents& EventsOf(Format format) { return format == Format::Rewarded ? rewarded : interstitial; }
    AdBanner* FindBanner(const std::string& adUnitId);

    /// Takes the time of a load, and gives the error if it finds no ad.
    Task<std::optional<MediationError>> RequestAd();
    Task<> LoadFullScreen(Slot slot);
    Task<> LoadBanner(std::string adUnitId);
    void ExpandBanner(const MediatedAd& ad);
    void CloseCard();

    Behaviour behaviour = Behaviour::Fill;
    bool hasKey = false;
    bool verbose = false;
    TaskSource<> started;
    std::map<Slot, SlotState> slots;
    std::map<std::string, std::unique_ptr<AdBanner>> banners;
    std::optional<Showing> showing;
};
