/*
 * Probes a web address to learn whether the device is online, and asks an SNTP server for the
 * time. A probe is a task that looks at its request once a frame, publishes the result in
 * `IsInternet`, and then answers the caller as its `Verdict` is destroyed. The time query blocks
 * instead, and turns the timestamp in the reply into a `DateTime`.
 */
#include "ads/MInternet.h"

namespace carousel {
namespace {

constexpr std::chrono::seconds kProbeTimeout{5};
constexpr std::chrono::seconds kTimeQueryTimeout{3};

// SNTP, as in RFC 4330.
constexpr std::size_t kPacketBytes = 48;
/// No leap warning, version 3, client mode.
constexpr std::uint8_t kRequestHeader = 0x1B;
constexpr std::size_t kTransmitSecondsOffset = 40;
constexpr std::size_t kTransmitFractionOffset = 44;
constexpr DateTime kNtpEpoch = DateTime::Midnight(std::chrono::year(1900) / 1 / 1);

// Each step shifts the earlier bytes up by eight bits, so the bytes 0, 0, 1, 2 give 1 * 256 + 2 =
// 258.
std::uint64_t ReadBigEndian32(const Datagram& packet, std::size_t offset) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | packet[offset + i];
    return value;
}

std::optional<DateTime> ReadTransmitTime(const Datagram& reply) {
    if (reply.size() < kPacketBytes)
        return std::nullopt;
    const std::uint64_t seconds = ReadBigEndian32(reply, kTransmitSecondsOffset);
    const std::uint64_t fraction = ReadBigEndian32(reply, kTransmitFractionOffset);
    // A server that does not know the time sends zeros.
    if (seconds == 0 && fraction == 0)
        return std::nullopt;
    // The fraction counts 2^32nds of a second: 0x80000000 * 1000 >> 32 is 500 ms. In 64 bits the
    // product cannot overflow.
    return kNtpEpoch + std::chrono::milliseconds(seconds * 1000 + (fraction * 1000 >> 32));
}

} // namespace

/// Answers the caller when the probe's task is destroyed, which a cancelled task is as well.
struct MInternet::Verdict {
    // An exception that left a destructor would end the program, so the caller's action runs
    // inside `RunLogged`.
    ~Verdict() {
        if (answer)
            RunLogged([this] { answer(online); });
    }

    std::function<void(bool)> answer;
    bool online = false;
};

MInternet::MInternet(HttpClient& http, UdpClient& udp, const NetworkSettings& settings,
                     Scheduler& scheduler)
    : http(http), udp(udp), settings(settings), scheduler(scheduler) {}

void MInternet::Dispose() {
    lifetimeDisposables.Clear();
    cancellationTokenSource.Dispose();
}

void MInternet::CheckInternetAsync(std::function<void(bool)> answer) {
    // Held by pointer, because each copy of a `Verdict` would give the answer again when
    // destroyed.
    auto verdict = std::make_unique<Verdict>();
    verdict->answer = std::move(answer);
    scheduler.Start(cancellationTokenSource, Probe(std::move(verdict)));
}

Task MInternet::Probe(std::unique_ptr<Verdict> verdict) {
    try {
        const auto request = http.Get(settings.ProbeAddress, kProbeTimeout);
        while (request->Result() == HttpResult::InProgress)
            co_await NextFrame();
        verdict->online = request->Result() == HttpResult::Success;
    } catch (const std::exception&) {
        verdict->online = false;
    }
    IsInternet.Set(verdict->online);
}

void MInternet::GetTime(const std::function<void(DateTime)>& res) {
    Datagram request(kPacketBytes);
    request[0] = kRequestHeader;
    const auto reply =
        udp.Exchange(settings.TimeServerHost, settings.TimeServerPort, request, kTimeQueryTimeout);

    // No reply, a short one and one with a zero timestamp all end up as the same failure.
    const auto time = reply ? ReadTransmitTime(*reply) : std::nullopt;
    if (time)
        res(*time);
    else
        LogError("Dont Get Time From Server");
    loadedTrueTime = time.has_value();
}

} // namespace carousel
