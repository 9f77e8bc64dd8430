#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace carousel {

using Datagram = std::vector<std::uint8_t>;

class UdpClient {
public:
    virtual ~UdpClient() = default;

    /// Sends a datagram to the host's first IPv4 address and returns the reply, or nothing on any
    /// failure. Blocks for at most `timeout`, the name's resolution included.
    virtual std::optional<Datagram> Exchange(const std::string& host, int port,
                                             const Datagram& request,
                                             std::chrono::milliseconds timeout) = 0;
};

} // namespace carousel
