#include "platform/MachineIdentity.h"

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace carousel {
namespace {

constexpr const char* kSalt = "carousel-device:";

std::string HostName() {
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    return name;
}

/// FNV-1a. Unlike `std::hash` it is the same in every build, and its 64 bits cannot hold the 128 of
/// a machine id.
std::uint64_t Hash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char letter : text)
        hash = (hash ^ letter) * 0x100000001b3;
    return hash;
}

} // namespace

std::string MachineIdentity::UniqueIdentifier() {
    std::string machineId;
    if (!(std::ifstream(idFile) >> machineId))
        machineId = HostName();

    std::ostringstream digits;
    digits << std::hex << std::setfill('0') << std::setw(16) << Hash(kSalt + machineId);
    return std::move(digits).str();
}

} // namespace carousel
