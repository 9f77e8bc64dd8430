#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <optional>
#include <string>

namespace carousel {

enum class AdFormat { Rewarded, Interstitial };

/// `Displayed`, `Clicked` and `RewardReceived` are raised for rewarded adverts only.
enum class AdEvent {
    Loaded,
    LoadFailed,
    DisplayFailed,
    Displayed,
    Clicked,
    Hidden,
    RewardReceived,
    RevenuePaid,
};

/// What an event says about its advert.
struct AdReport {
    std::string unitId{};
    std::optional<std::string> placement{};
    /// The name of the error code, with the two failures.
    std::string errorCode{};
    /// With `RewardReceived`.
    std::string rewardLabel{};
    int rewardAmount = 0;
};

/// A provider of adverts. It is called on the main thread, but may raise its events on any, and it
/// keeps its handlers for as long as it lives. An advert's reward always comes before its `Hidden`
/// event, so one that is hidden without a reward has earned none.
class MediationSdk : public Referable {
public:
    struct Configuration {};

    using InitializedHandler = std::function<void(const Configuration&)>;
    using AdHandler = std::function<void(const AdReport&)>;

    virtual ~MediationSdk() = default;

    /// Raised once, when adverts can be loaded.
    virtual void SubscribeInitialized(InitializedHandler handler) = 0;
    virtual void Subscribe(AdFormat format, AdEvent event, AdHandler handler) = 0;

    virtual void SetKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    /// Ends in `Loaded` or `LoadFailed`.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    /// Whether an advert is loaded and can be shown now.
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    /// Ends in `Hidden` or `DisplayFailed`.
    virtual void Show(AdFormat format, const std::string& unitId,
                      const std::optional<std::string>& placement) = 0;
};

} // namespace carousel
