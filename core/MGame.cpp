/*
 * Keeps three repeating timers going and pays rewards into the saved money. Each timer is a
 * one-shot tween that fires its command and then calls its own starter, so a level's delay is read
 * afresh for every round. A change of `TimeScale` goes to the tweens currently held in the three
 * fields.
 */
#include "core/MGame.h"

namespace carousel {
namespace {

constexpr float kSwitchingSeconds = 3;

} // namespace

void MGame::Initialize() {
    StartWorck();
    Switching();
    StartInitOrder();

    TimeScale.Subscribe(lifetimeDisposables, [this](float timeScale) {
        addOrderTween.SetTimeScale(timeScale);
        switchingTween.SetTimeScale(timeScale);
        createMeatItemTween.SetTimeScale(timeScale);
    });
    WinCommand.Subscribe(lifetimeDisposables, [this] { Pay(MoneyForWinning); });
    PassengerServiceCommand.Subscribe(lifetimeDisposables,
                                      [this] { Pay(MoneyForPassengerService); });
}

void MGame::Dispose() {
    lifetimeDisposables.Clear();
}

void MGame::StartWorck() {
    createMeatItemTween =
        StartCycle(mData.GetCurrentLevel().TimeBetweenBagCreation, CreateItem, &MGame::StartWorck);
}

void MGame::Switching() {
    switchingTween = StartCycle(kSwitchingSeconds, SwitchingCommand, &MGame::Switching);
}

void MGame::StartInitOrder() {
    addOrderTween = StartCycle(mData.GetCurrentLevel().TimerBetweenPassengers, CreateOrderCommand,
                               &MGame::StartInitOrder);
}

// `tick` is captured by reference and must outlive the tween; the callers pass members of this
// object.
Tween MGame::StartCycle(float seconds, const ReactiveCommand<>& tick, void (MGame::*startNext)()) {
    const Tween cycle = tweener.Value(seconds, nullptr).SetEase(Ease::Linear);
    // The subscription in `Initialize` reaches only tweens that already exist, so a new one must
    // take over the current speed here.
    cycle.SetTimeScale(TimeScale.Value());
    return cycle.OnComplete([this, &tick, startNext] {
        // One listener's error must not stop the timer for the rest of the run.
        RunLogged([&] { tick.Execute(); });
        (this->*startNext)();
    });
}

void MGame::Pay(int amount) {
    mData.Money.Set(SaturatingAdd(mData.Money.Value(), amount));
}

} // namespace carousel
