#pragma once

#include "core/data/SaveBinders.h"
#include "engine/base/Container.h"
#include "engine/devices/Analytics.h"

namespace carousel {

struct InAppProduct;

/// The state of a second analytics service, which is not connected in this game.
struct SecondaryAnalytics {
    ReactiveProperty<bool> Initialized;
};

struct EventWithParams {
    std::string EventKey;
    float Revenue;
    std::map<std::string, std::string> Parameters;
};

/// Counts the attempts at each level, and reports starts, wins and losses to both analytics SDKs.
class MAnalytics final : public SaveBinders, public Service {
public:
    MAnalytics(PreferenceStore& store, PublisherAnalytics& publisher, VendorAnalytics& vendor)
        : SaveBinders(store), publisher(publisher), vendor(vendor) {}

    void Initialize() override;
    void Dispose() override;

    void AddAttempt(int level);

    void LevelStartEvent(int level);
    void LevelCompleteEvent(int level);
    void LevelFailEvent(int level);

    // For the secondary service. Without one there is nowhere to send to.
    void SendEvent(const std::string& /*eventKey*/) {}
    void SendBusinessEvent(const InAppProduct& /*product*/) {}
    void SendEventWithParams(const std::string& /*eventKey*/, float /*revenue*/,
                             const std::map<std::string, std::string>& /*parameters*/) {}

private:
    int GetAttempt(int level);
    PublisherAnalytics::LevelReport ReportOn(int level);
    void TellVendor(const std::string& eventName, int level);
    void DelayedSending(bool value);

    PublisherAnalytics& publisher;
    VendorAnalytics& vendor;
    std::vector<std::string> deferredEvent;
    std::vector<EventWithParams> deferredEventWithParams;
    std::vector<const InAppProduct*> deferredBusinessEvent;
    SecondaryAnalytics secondaryAnalytics;
    ReactiveCollection<int> AttemptNumInLevels;
    DisposableGroup lifetimeDisposables;
    CancellationSource cancellationTokenSource;
};

} // namespace carousel
