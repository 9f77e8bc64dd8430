#pragma once

#include "engine/devices/MediationSdk.h"
#include "engine/time/Scheduler.h"
#include "platform/adverts/AdvertScreen.h"
#include "platform/adverts/EventThread.h"

#include <map>
#include <set>
#include <vector>

namespace carousel {

/// A provider that needs no network: its one advert is the game's own. It behaves as a remote one
/// would, taking a moment to start and to load, and raising its events on a thread of its own. Its
/// waits are in frame time, and its state belongs to the main thread.
class LocalMediationSdk : public MediationSdk {
public:
    LocalMediationSdk(Scheduler& scheduler, AdvertScreen& screen)
        : scheduler(scheduler), screen(screen) {}

    void SubscribeInitialized(InitializedHandler handler) override;
    void Subscribe(AdFormat format, AdEvent event, AdHandler handler) override;

    void SetKey(const std::string&) override {}
    void Initialize() override;
    bool IsInitialized() const override { return initialized; }

    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId,
              const std::optional<std::string>& placement) override;

    /// Blocks until every event so far has been raised, which makes a hand-stepped run repeatable.
    void WaitForEvents() { eventThread.WaitUntilIdle(); }

private:
    Task StartUp();
    Task LoadAdvert(AdFormat format, std::string unitId);
    Task CountDown();
    void Close(AdFormat format, const AdReport& report);
    void Raise(AdFormat format, AdEvent event, const AdReport& report);

    Scheduler& scheduler;
    AdvertScreen& screen;

    std::vector<InitializedHandler> initializedHandlers;
    std::map<std::pair<AdFormat, AdEvent>, std::vector<AdHandler>> adHandlers;
    std::set<std::pair<AdFormat, std::string>> loaded;
    bool initialized = false;
    bool showing = false;
    Disposable countdown;
    EventThread eventThread;
    DisposableGroup lifetime;
};

} // namespace carousel
