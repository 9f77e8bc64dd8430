/*
 * Turns an analytics call into a line of text: a title, then key=value pairs. The level methods go
 * through LogLevelReport, which flattens a report into parameters, while ReportEvent hands its own
 * straight to LogReport. The first word of the title tells the two interfaces apart.
 */
#include "platform/LogAnalytics.h"

#include "engine/base/Log.h"

#include <sstream>

namespace carousel {
namespace {

void LogReport(const std::string& title, const VendorAnalytics::Parameters& parameters) {
    std::ostringstream line;
    line << title;
    for (const auto& [key, value] : parameters) {
        line << ' ' << key << '=';
        // Whatever type the variant holds must have a stream operator, or this does not compile.
        std::visit([&line](const auto& held) { line << held; }, value);
    }
    LogInfo(line.str());
}

// Level 3 with attempt 1 and nothing else set is logged as "publisher start level=3 attempt=1".
void LogLevelReport(const std::string& event, const PublisherAnalytics::LevelReport& report,
                    const std::optional<PublisherAnalytics::Reward>& reward,
                    std::optional<bool> tutorial) {
    VendorAnalytics::Parameters parameters{{"level", report.level}};
    const auto add = [&parameters](const char* key, const auto& value) {
        // The test is whether there is a value, not what it is: a score of 0 is logged, and an
        // unset one is left out.
        if (value)
            parameters.emplace_back(key, *value);
    };
    add("attempt", report.attempt);
    add("score", report.score);
    add("levelCollection1", report.levelCollection1);
    add("levelCollection2", report.levelCollection2);
    add("missionType", report.missionType);
    add("missionName", report.missionName);
    add("tutorial", tutorial);
    // The reward's name becomes part of the key, so 50 of "coins" reads reward.coins=50.
    if (reward)
        parameters.emplace_back("reward." + reward->name, reward->amount);
    // These are appended without a check for duplicates, so a key used above appears twice in the
    // line.
    parameters.insert(parameters.end(), report.additionalData.begin(), report.additionalData.end());
    LogReport("publisher " + event, parameters);
}

} // namespace

void LogAnalytics::LevelStart(const LevelReport& report, std::optional<bool> tutorial) {
    LogLevelReport("start", report, std::nullopt, tutorial);
}

void LogAnalytics::LevelComplete(const LevelReport& report, const std::optional<Reward>& reward,
                                 std::optional<bool> tutorial) {
    LogLevelReport("complete", report, reward, tutorial);
}

void LogAnalytics::LevelFail(const LevelReport& report) {
    LogLevelReport("fail", report, std::nullopt, std::nullopt);
}

void LogAnalytics::ReportEvent(const std::string& name, const Parameters& parameters) {
    LogReport("analytics " + name, parameters);
}

} // namespace carousel
