#include "core/analytics/MAnalytics.h"

#include "core/levels/Level.h"
#include "engine/base/Math.h"

#include <utility>

namespace carousel {

void MAnalytics::Initialize() {
    secondaryAnalytics.Initialized.Subscribe(lifetimeDisposables,
                                             [this](bool value) { DelayedSending(value); });

    const auto read = [](const Json& count) {
        return ReadInt(count, "the count", kNotNegative.min, kNotNegative.max);
    };
    const auto substitute = [](const std::vector<int>&) { return 0; };
    BindRCollection<int>(lifetimeDisposables, AttemptNumInLevels, "AttemptNumInLevels", {}, false,
                         {{0, kHighestLevel + 1}, read, substitute});
}

void MAnalytics::Dispose() {
    lifetimeDisposables.Clear();
    cancellationTokenSource.Dispose();
}

void MAnalytics::AddAttempt(int level) {
    AttemptNumInLevels.Replace(level, SaturatingAdd(GetAttempt(level), 1));
}

void MAnalytics::LevelStartEvent(int level) {
    Report(level, &PublisherAnalytics::LevelStart, "LevelStart");
}

void MAnalytics::LevelCompleteEvent(int level) {
    Report(level, &PublisherAnalytics::LevelComplete, "LevelComplete");
}

void MAnalytics::LevelFailEvent(int level) {
    Report(level, &PublisherAnalytics::LevelFail, "LevelFail");
}

int MAnalytics::GetAttempt(int level) {
    AttemptNumInLevels.GrowTo(level + 1, [](int) { return 0; });
    return AttemptNumInLevels[level];
}

void MAnalytics::Report(int level, PublisherCall publisherCall, const std::string& eventName) {
    const int attempt = GetAttempt(level);
    (publisher.*publisherCall)(
        {.level = level, .attempt = attempt, .missionType = "Level", .missionName = "Level"});
    vendor.ReportEvent(eventName, {{"level", level}, {"attemptNum", attempt}});
}

void MAnalytics::DelayedSending(bool value) {
    if (!value)
        return;
    for (const EventWithParams& event : std::exchange(deferredEventWithParams, {}))
        SendEventWithParams(event.EventKey, event.Revenue, event.Parameters);
    for (const InAppProduct* product : std::exchange(deferredBusinessEvent, {}))
        SendBusinessEvent(*product);
    for (const std::string& eventKey : std::exchange(deferredEvent, {}))
        SendEvent(eventKey);
}

} // namespace carousel
