#pragma once

#include <functional>
#include <string>

/// Full-screen ads between fights.
class Ads {
public:
    struct InterstitialEvents {
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void(const std::string& reason)> failedToLoad;
    };

    virtual ~Ads() = default;

    /// Discards the current interstitial and asks for a new one.
    virtual void LoadInterstitial(const std::string& adUnitId, InterstitialEvents events) = 0;
    virtual bool isInterstitialLoaded() const = 0;
    virtual void ShowInterstitial() = 0;
};

/// The desktop has no ad network, so no ad ever loads.
class NoAds : public Ads {
public:
    void LoadInterstitial(const std::string&, InterstitialEvents) override {}
    bool isInterstitialLoaded() const override { return false; }
    void ShowInterstitial() override {}
};
