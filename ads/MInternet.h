#pragma once

#include "ads/NetworkSettings.h"
#include "engine/base/Container.h"
#include "engine/base/DateTime.h"
#include "engine/devices/HttpClient.h"
#include "engine/devices/UdpClient.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/time/Scheduler.h"

namespace carousel {

/// Finds out whether the device is online, and what time a network time server has. It sends
/// nothing until it is asked to.
class MInternet : public Service {
public:
    MInternet(HttpClient& http, UdpClient& udp, const NetworkSettings& settings,
              Scheduler& scheduler);

    void Initialize() override {}
    void Dispose() override;

    /// Runs the probe and calls `answer` once, with true for online. A probe that `Dispose` cancels
    /// answers false and leaves `IsInternet` alone.
    void CheckInternetAsync(std::function<void(bool)> answer = {});

    /// Whether the last time query succeeded.
    bool LoadedTrueTime() const { return loadedTrueTime; }

    /// The result of the last completed probe.
    ReactiveProperty<bool> IsInternet;

private:
    friend class MInternetTest;
    struct Verdict;

    static constexpr DateTime EpochStart =
        DateTime::Midnight(std::chrono::year(1970) / 1 / 1, DateTime::Kind::Utc);

    Task Probe(std::unique_ptr<Verdict> verdict);

    /// Blocks until the server replies or the wait runs out. Calls `res` only with a good time.
    void GetTime(const std::function<void(DateTime)>& res);

    HttpClient& http;
    UdpClient& udp;
    const NetworkSettings& settings;
    Scheduler& scheduler;

    bool loadedTrueTime = false;
    [[maybe_unused]] bool timerOn = false;
    DisposableGroup lifetimeDisposables;
    CancellationSource cancellationTokenSource;
};

} // namespace carousel
