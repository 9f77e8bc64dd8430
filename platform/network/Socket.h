#pragma once

#include <unistd.h>

namespace carousel {

/// Owns a socket's descriptor, which is negative if the socket could not be opened.
class Socket {
public:
    explicit Socket(int descriptor) : descriptor(descriptor) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        if (descriptor >= 0)
            close(descriptor);
    }

    int Get() const { return descriptor; }

private:
    int descriptor;
};

} // namespace carousel
