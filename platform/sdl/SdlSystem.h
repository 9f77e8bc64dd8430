#pragma once

#include "engine/devices/Clipboard.h"

namespace carousel {

/// Keeps SDL running, with a display; every other SDL device lives within its lifetime. It turns
/// SIGINT and SIGTERM into a request to quit, and is the way to the system's clipboard.
class SdlSystem final : public Clipboard {
public:
    /// Throws `FatalError` when there is no display.
    SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    ~SdlSystem() override;

    void SetText(const std::string& text) override;
};

} // namespace carousel
