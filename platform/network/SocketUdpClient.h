#pragma once

#include "engine/devices/UdpClient.h"

namespace carousel {

/// UDP over the system's sockets, one for each exchange.
class SocketUdpClient : public UdpClient {
public:
    std::optional<Datagram> Exchange(const std::string& host, int port, const Datagram& request,
                                     std::chrono::milliseconds timeout) override;
};

} // namespace carousel
