/*
 * Sets out what a level event carries and the two interfaces that take events: one with a fixed
 * call for each stage of a level, the other with a free name and a list of parameters. Both use
 * `AnalyticsValue`, so an extra value is an int, a float or a string in either.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace carousel {

using AnalyticsValue = std::variant<int, float, std::string>;

/// The publisher's analytics, which has one call for each event of a level.
class PublisherAnalytics {
public:
    // An empty optional differs from a zero or an empty string, so a report can tell "no score"
    // from a score of 0. `level` has no such state and is 0 unless set.
    struct LevelReport {
        int level = 0;
        std::optional<int> attempt{};
        std::optional<int> score{};
        std::optional<std::string> levelCollection1{};
        std::optional<std::string> levelCollection2{};
        std::optional<std::string> missionType{};
        std::optional<std::string> missionName{};
        // Holds one value for each key, in key order, whereas `VendorAnalytics::Parameters` keeps
        // the order given and lets a name repeat.
        std::map<std::string, AnalyticsValue> additionalData{};
    };

    struct Reward {
        std::string name;
        int amount = 0;
    };

    virtual ~PublisherAnalytics() = default;

    virtual void LevelStart(const LevelReport& report, std::optional<bool> tutorial) = 0;
    virtual void LevelComplete(const LevelReport& report, const std::optional<Reward>& reward,
                               std::optional<bool> tutorial) = 0;
    virtual void LevelFail(const LevelReport& report) = 0;
};

/// The analytics vendor's reporter, which takes any named event.
class VendorAnalytics {
public:
    using Parameters = std::vector<std::pair<std::string, AnalyticsValue>>;

    virtual ~VendorAnalytics() = default;

    virtual void ReportEvent(const std::string& name, const Parameters& parameters) = 0;
};

} // namespace carousel
