/*
 * Plays a mediation provider's part with timers and one local screen. Initialising, loading and
 * the countdown are coroutines on the scheduler, while every callback goes through the event
 * thread. A load puts the format and unit in a set, showing takes them out again, and closing
 * decides from the state of the countdown which events follow. Only one advert can be on screen,
 * whatever its format.
 */
#include "platform/adverts/LocalMediationSdk.h"

namespace carousel {
namespace {

constexpr float kStartUpSeconds = 0.3f;
constexpr float kLoadSeconds = 0.3f;
constexpr int kAdvertSeconds = 5;

} // namespace

void LocalMediationSdk::SubscribeInitialized(InitializedHandler handler) {
    initializedHandlers.push_back(std::move(handler));
}

void LocalMediationSdk::Subscribe(AdFormat format, AdEvent event, AdHandler handler) {
    adHandlers[{format, event}].push_back(std::move(handler));
}

void LocalMediationSdk::Initialize() {
    scheduler.Start(lifetime, StartUp());
}

void LocalMediationSdk::Load(AdFormat format, const std::string& unitId) {
    scheduler.Start(lifetime, LoadAdvert(format, unitId));
}

bool LocalMediationSdk::IsReady(AdFormat format, const std::string& unitId) const {
    // While an advert is showing nothing counts as ready, so a second call to show fails even if
    // another unit has loaded.
    return !showing && loaded.contains({format, unitId});
}

void LocalMediationSdk::Show(AdFormat format, const std::string& unitId,
                             const std::optional<std::string>& placement) {
    if (!IsReady(format, unitId)) {
        Raise(format, AdEvent::DisplayFailed,
              {.unitId = unitId, .placement = placement, .errorCode = "NotReady"});
        return;
    }
    // A load is good for one showing, and the same unit must be loaded again before the next.
    loaded.erase({format, unitId});
    showing = true;

    const AdReport report{.unitId = unitId, .placement = placement};
    screen.Show();
    screen.ClosePressed.SubscribeOnce(lifetime, [this, format, report] { Close(format, report); });
    countdown = scheduler.Start(lifetime, CountDown());
    if (format == AdFormat::Rewarded)
        Raise(format, AdEvent::Displayed, report);
}

Task LocalMediationSdk::StartUp() {
    co_await Delay(kStartUpSeconds);
    initialized = true;
    // Taking the whole list leaves it empty, so starting up a second time calls no handler twice.
    for (const InitializedHandler& handler : std::exchange(initializedHandlers, {}))
        eventThread.Post([handler] { handler({}); });
}

// The unit's name is taken by value because the coroutine outlives the call that started it.
Task LocalMediationSdk::LoadAdvert(AdFormat format, std::string unitId) {
    co_await Delay(kLoadSeconds);
    // Checked after the wait, so a load requested during start-up succeeds if start-up finishes
    // first.
    if (!initialized || unitId.empty()) {
        Raise(format, AdEvent::LoadFailed,
              {.unitId = unitId, .errorCode = initialized ? "UnknownUnit" : "NotInitialized"});
        co_return;
    }
    loaded.insert({format, unitId});
    Raise(format, AdEvent::Loaded, {.unitId = unitId});
}

Task LocalMediationSdk::CountDown() {
    for (int seconds = kAdvertSeconds; seconds > 0; --seconds) {
        screen.SetSecondsLeft(seconds);
        co_await Delay(1);
    }
    screen.SetSecondsLeft(0);
}

void LocalMediationSdk::Close(AdFormat format, const AdReport& report) {
    // This must be read before the countdown is disposed of, which would also make it inactive.
    // Closed with 2 seconds left, the advert raises only Hidden.
    const bool watchedToTheEnd = !countdown.IsActive();
    countdown.Dispose();
    screen.Hide();
    showing = false;

    // The reward resumes the game, so it is held back until the advert is out of the way.
    if (watchedToTheEnd) {
        if (format == AdFormat::Rewarded) {
            AdReport reward = report;
            reward.rewardLabel = "reward";
            reward.rewardAmount = 1;
            Raise(format, AdEvent::RewardReceived, reward);
        }
        Raise(format, AdEvent::RevenuePaid, report);
    }
    Raise(format, AdEvent::Hidden, report);
}

void LocalMediationSdk::Raise(AdFormat format, AdEvent event, const AdReport& report) {
    // Handler and report are both copied, since they are used later on the other thread.
    for (const AdHandler& handler : adHandlers[{format, event}])
        eventThread.Post([handler, report] { handler(report); });
}

} // namespace carousel
