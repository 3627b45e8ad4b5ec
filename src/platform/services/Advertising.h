#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Service.h"

#include <functional>
#include <optional>

class Ad;
class Notice;

struct AdReward {
    std::string type;
    float amount = 0;

    DATA_FIELDS(type, amount)
};

/// Either an ad or the reason why there is none.
struct AdLoadResult {
    std::shared_ptr<Ad> ad;
    std::string error;
};

/// A loaded full-screen ad, which can be shown once.
class Ad : public std::enable_shared_from_this<Ad> {
public:
    std::function<void()> onClosed;

    Ad(std::string notice, std::optional<AdReward> reward) : notice(std::move(notice)), reward(std::move(reward)) {}

    const std::string& ResponseInfo() const { return notice; }
    bool CanShow() const;

    /// `rewardListener` is told once the ad has been watched to its end, if its unit has a reward.
    void Show(std::function<void(const AdReward&)> rewardListener = {});

    /// It can no longer be shown. If it is on screen it stays there, and still reports its closing.
    void Destroy() { spent = true; }

private:
    friend class Advertising;

    std::string notice; ///< The path of its template.
    std::optional<AdReward> reward;
    std::function<void(const AdReward&)> onReward;
    bool spent = false;
};

/// Loads and shows full-screen ads. No network is behind it: the units under "advertising" in the settings show the
/// game's own notices in turn. Listeners are told at the start of a frame, never from inside a call.
class Advertising : public Service<Advertising> {
public:
    using LoadListener = std::function<void(const AdLoadResult&)>;

    /// Reads the settings. Until then every load fails.
    void Initialize();

    const std::string& InterstitialUnit() const { return settings.interstitialUnit; }
    const std::string& RewardedUnit() const { return settings.rewardedUnit; }
    void Load(std::string unit, LoadListener listener);

    /// The notice on screen, or none.
    Ref<Notice> CurrentNotice() const { return notice; }

    /// Tells the listeners what has happened since the last frame.
    void Update();

private:
    friend class Ad;

    struct Unit {
        std::vector<std::string> notices;
        std::optional<AdReward> reward;

        DATA_FIELDS(notices, reward)
    };

    struct Settings {
        std::string interstitialUnit;
        std::string rewardedUnit;
        NamedList<Unit> units;

        DATA_FIELDS(interstitialUnit, rewardedUnit, units)
    };

    struct Request {
        std::string unit;
        LoadListener listener;
    };

    AdLoadResult Serve(const std::string& unit) const;
    void Open(Ad& ad);
    void FollowNotice();
    void Close();

    Settings settings;
    std::vector<Request> requests;
    std::shared_ptr<Ad> shown;
    Ref<Notice> notice;
    size_t shownCount = 0;
};
