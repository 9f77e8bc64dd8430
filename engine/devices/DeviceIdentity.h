#pragma once

#include <string>

namespace carousel {

class DeviceIdentity {
public:
    virtual ~DeviceIdentity() = default;

    /// The same on every run on one device, and different on another.
    virtual std::string UniqueIdentifier() = 0;
};

} // namespace carousel
