#pragma once

#include "engine/devices/DeviceIdentity.h"

#include <filesystem>

namespace carousel {

/// Names the device by a salted hash of the system's machine id, which is confidential and must not
/// leave the machine. Where there is none, the host name stands in.
class MachineIdentity : public DeviceIdentity {
public:
    MachineIdentity() = default;
    explicit MachineIdentity(std::filesystem::path idFile) : idFile(std::move(idFile)) {}

    std::string UniqueIdentifier() override;

private:
    std::filesystem::path idFile = "/etc/machine-id";
};

} // namespace carousel
