#pragma once

#include "engine/devices/Analytics.h"

namespace carousel {

/// Stands in for both analytics SDKs. Each report is one line of the log, and goes nowhere else.
class LogAnalytics final : public PublisherAnalytics, public VendorAnalytics {
public:
    void LevelStart(const LevelReport& report, std::optional<bool> tutorial) override;
    void LevelComplete(const LevelReport& report, const std::optional<Reward>& reward,
                       std::optional<bool> tutorial) override;
    void LevelFail(const LevelReport& report) override;

    void ReportEvent(const std::string& name, const Parameters& parameters) override;
};

} // namespace carousel
