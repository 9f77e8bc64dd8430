/*
 * Keeps a stored list of attempt counts, indexed by level, and attaches the count to each level
 * event. An event goes to the publisher first and then to the vendor, both with the same count.
 * Reporting never raises a count, so `AddAttempt` has to come before the start event if that event
 * is to include the new attempt.
 */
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
    // An unreadable count becomes 0 instead of being dropped, which would shift the counts of all
    // later levels.
    const auto substitute = [](const std::vector<int>&) { return 0; };
    BindRCollection<int>(lifetimeDisposables, AttemptNumInLevels, "AttemptNumInLevels", {}, false,
                         {{0, kHighestLevel + 1}, read, substitute});
}

void MAnalytics::Dispose() {
    lifetimeDisposables.Clear();
    cancellationTokenSource.Dispose();
}

void MAnalytics::AddAttempt(int level) {
    // `GetAttempt` is evaluated before `Replace` runs, and it grows the list, so the index exists
    // by then.
    AttemptNumInLevels.Replace(level, SaturatingAdd(GetAttempt(level), 1));
}

void MAnalytics::LevelStartEvent(int level) {
    publisher.LevelStart(ReportOn(level), std::nullopt);
    TellVendor("LevelStart", level);
}

void MAnalytics::LevelCompleteEvent(int level) {
    publisher.LevelComplete(ReportOn(level), std::nullopt, std::nullopt);
    TellVendor("LevelComplete", level);
}

void MAnalytics::LevelFailEvent(int level) {
    publisher.LevelFail(ReportOn(level));
    TellVendor("LevelFail", level);
}

int MAnalytics::GetAttempt(int level) {
    // With two counts stored, asking for level 3 grows the list to four, the new ones being 0.
    AttemptNumInLevels.GrowTo(level + 1, [](int) { return 0; });
    return AttemptNumInLevels[level];
}

PublisherAnalytics::LevelReport MAnalytics::ReportOn(int level) {
    return {.level = level,
            .attempt = GetAttempt(level),
            .missionType = "Level",
            .missionName = "Level"};
}

void MAnalytics::TellVendor(const std::string& eventName, int level) {
    vendor.ReportEvent(eventName, {{"level", level}, {"attemptNum", GetAttempt(level)}});
}

void MAnalytics::DelayedSending(bool value) {
    if (!value)
        return;
    // `std::exchange` empties the list before anything is sent, so a later true value cannot send
    // the same events again.
    for (const EventWithParams& event : std::exchange(deferredEventWithParams, {}))
        SendEventWithParams(event.EventKey, event.Revenue, event.Parameters);
    for (const InAppProduct* product : std::exchange(deferredBusinessEvent, {}))
        SendBusinessEvent(*product);
    for (const std::string& eventKey : std::exchange(deferredEvent, {}))
        SendEvent(eventKey);
}

} // namespace carousel
