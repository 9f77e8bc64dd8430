/*
 * Sends one datagram and waits for one reply, blocking the caller for the whole exchange. A single
 * deadline, fixed at the start, covers both the name lookup and the wait, so a slow lookup leaves
 * less time for the reply. Any failure or timeout gives an empty result, with no retry.
 */
#include "platform/network/SocketUdpClient.h"

#include "platform/network/Socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <future>
#include <thread>

namespace carousel {
namespace {

using Clock = std::chrono::steady_clock;

// A longer datagram is cut to this size, and the rest of it is lost.
constexpr std::size_t kLongestReplyBytes = 1500;

std::optional<sockaddr_in> Resolve(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return std::nullopt;
    // Copied out before the list that holds it is freed. The cast is valid because the hints ask
    // for IPv4 alone.
    const sockaddr_in first = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    freeaddrinfo(found);
    return first;
}

std::optional<sockaddr_in> ResolveBefore(Clock::time_point deadline, const std::string& host,
                                         int port) {
    // The system's lookup takes no time limit, so it runs on a thread that can be left behind.
    std::packaged_task lookup([host, port] { return Resolve(host, port); });
    // Unlike one from std::async, this future does not block when destroyed, so an overdue lookup
    // can finish alone. It owns copies of the host and port.
    auto address = lookup.get_future();
    std::thread(std::move(lookup)).detach();
    return address.wait_until(deadline) == std::future_status::ready ? address.get() : std::nullopt;
}

bool IsReadableBefore(Clock::time_point deadline, const Socket& socket) {
    pollfd watch{socket.Get(), POLLIN, 0};
    int ready = 0;
    do {
        // Recomputed after each interruption. Rounding up turns 0.4 ms into 1 rather than a poll
        // that returns at once, and the floor of 0 matters because a negative timeout would wait
        // for ever.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        ready = poll(&watch, 1, std::max(0, static_cast<int>(left.count())));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

} // namespace

std::optional<Datagram> SocketUdpClient::Exchange(const std::string& host, int port,
                                                  const Datagram& request,
                                                  std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    const auto address = ResolveBefore(deadline, host, port);
    if (!address)
        return std::nullopt;

    const Socket udp(socket(AF_INET, SOCK_DGRAM, 0));
    // Connecting a UDP socket sends nothing, but it fixes the peer, so datagrams from other
    // addresses are not delivered. If the socket could not be opened, its negative descriptor
    // makes this call fail.
    if (connect(udp.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) < 0 ||
        send(udp.Get(), request.data(), request.size(), 0) < 0 || !IsReadableBefore(deadline, udp))
        return std::nullopt;

    Datagram reply(kLongestReplyBytes);
    // A socket reported as readable may still have nothing to give, for instance after a bad
    // checksum, and a blocking call would then overrun the deadline.
    const ssize_t length = recv(udp.Get(), reply.data(), reply.size(), MSG_DONTWAIT);
    if (length < 0)
        return std::nullopt;
    reply.resize(length);
    return reply;
}

} // namespace carousel
