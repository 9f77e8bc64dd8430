#pragma once

#include "platform/network/Socket.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace carousel {

/// A TCP or UDP port on loopback that the test serves by hand. Left alone, it stays silent.
class LoopbackServer {
public:
    explicit LoopbackServer(int type) : type(type), own(socket(AF_INET, type, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(own.Get(), Generic(address), length) < 0 ||
            getsockname(own.Get(), Generic(address), &length) < 0 ||
            (type == SOCK_STREAM && listen(own.Get(), 1) < 0))
            throw std::runtime_error("No port on loopback");
        port = ntohs(address.sin_port);
    }

    int Port() const { return port; }

    /// Turns callers away, but keeps the port from tests that run at the same time.
    void Refuse() {
        if (type == SOCK_STREAM) {
            shutdown(own.Get(), SHUT_RDWR);
            return;
        }
        // A connected UDP socket hears its peer only.
        sockaddr_in self{};
        socklen_t length = sizeof self;
        getsockname(own.Get(), Generic(self), &length);
        connect(own.Get(), Generic(self), length);
    }

    /// Waits for the next request, or on an open connection for its end, which reads as empty.
    std::string Receive() {
        if (type == SOCK_STREAM && !connection)
            connection.emplace(accept(WhenReadable(own), nullptr, nullptr));
        char bytes[2048];
        socklen_t length = sizeof caller;
        const ssize_t count = recvfrom(WhenReadable(connection ? *connection : own), bytes,
                                       sizeof bytes, 0, Generic(caller), &length);
        return std::string(bytes, count > 0 ? count : 0);
    }

    /// Answers the last request and hangs up.
    void Reply(const std::string& bytes) {
        if (connection)
            send(connection->Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        else
            sendto(own.Get(), bytes.data(), bytes.size(), 0, Generic(caller), sizeof caller);
        connection.reset();
    }

private:
    static constexpr int kPatienceMilliseconds = 30'000;

    static sockaddr* Generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

    static int WhenReadable(const Socket& socket) {
        pollfd watch{socket.Get(), POLLIN, 0};
        if (poll(&watch, 1, kPatienceMilliseconds) <= 0)
            throw std::runtime_error("Nothing reached the server");
        return socket.Get();
    }

    int type;
    Socket own;
    int port = 0;
    std::optional<Socket> connection;
    sockaddr_in caller{};
};

} // namespace carousel
