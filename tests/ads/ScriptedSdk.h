/*
 * Plays the advert provider for tests: calls from the backend are kept as short texts such as
 * "load video", and handlers are stored until the test fires them. Each firing runs on a fresh
 * thread that is joined before control returns, so the stored state needs no lock. The backend
 * must subscribe before FinishInitializing, which calls its handler without checking for one.
 */
#pragma once

#include "engine/devices/MediationSdk.h"

#include <map>
#include <set>
#include <thread>
#include <vector>

namespace carousel {

/// A provider that notes what it is asked and does nothing until the test says so. It raises every
/// event from another thread.
class ScriptedSdk : public MediationSdk {
public:
    void SubscribeInitialized(InitializedHandler handler) override { onInitialized = handler; }
    void Subscribe(AdFormat format, AdEvent event, AdHandler handler) override {
        handlers[{format, event}].push_back(handler);
    }

    void SetKey(const std::string& key) override { calls.push_back("key " + key); }
    void Initialize() override { calls.push_back("initialize"); }
    bool IsInitialized() const override { return initialized; }

    void Load(AdFormat, const std::string& unitId) override { calls.push_back("load " + unitId); }
    bool IsReady(AdFormat, const std::string& unitId) const override {
        return ready.contains(unitId);
    }
    void Show(AdFormat, const std::string& unitId,
              const std::optional<std::string>& placement) override {
        calls.push_back("show " + unitId + (placement ? " at " + *placement : ""));
    }

    void FinishInitializing() {
        // Set before the handler runs, so a handler that asks IsInitialized already gets true.
        initialized = true;
        std::thread([&] { onInitialized({}); }).join();
    }

    void Raise(AdEvent event, AdFormat format = AdFormat::Rewarded) {
        // An event that nobody subscribed to finds an empty list and does nothing. The same error
        // code goes along with all events, including those that are not failures.
        for (const AdHandler& handler : handlers[{format, event}])
            std::thread([&] { handler({.errorCode = "Empty"}); }).join();
    }

    // Empties the list as it hands it over, so each check sees just the calls since the last one.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    bool initialized = false;
    /// The units that have an advert.
    std::set<std::string> ready;

private:
    std::vector<std::string> calls;
    InitializedHandler onInitialized;
    std::map<std::pair<AdFormat, AdEvent>, std::vector<AdHandler>> handlers;
};

} // namespace carousel
