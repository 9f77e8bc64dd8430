#pragma once

#include "core/data/MData.h"
#include "engine/base/Container.h"
#include "engine/time/Tweener.h"

namespace carousel {

class BagItem;
class GameBoard;
class Order;

/// The hub that gameplay objects talk through. It holds the rules' constants, the pause and the
/// game's speed, pays the rewards, and runs the three timers that drive everything.
///
/// The timers never stop, not even for a pause: each listener decides what a tick means to it.
class MGame final : public Service {
public:
    /// Stored bags of one colour that clear themselves.
    static constexpr int CountMeatsInSet = 3;
    /// Of a bag's collider, in canvas units.
    static constexpr int CollirerRadius = 19;
    /// The first number of the lose countdown.
    static constexpr int TimeToLose = 5;
    /// Of either boost.
    static constexpr int PriceLowTimeBoost = 100;
    static constexpr int MoneyForWinning = 25;
    static constexpr int MoneyForPassengerService = 5;

    MGame(MData& mData, Tweener& tweener) : mData(mData), tweener(tweener) {}

    void Initialize() override;
    void Dispose() override;

    ReactiveProperty<bool> Pause{true};
    /// Slows the timers, the riding bags and the lose countdown, and nothing else.
    ReactiveProperty<float> TimeScale{1};

    // The timers' ticks: for bags, switches and passengers.
    ReactiveCommand<> CreateItem;
    ReactiveCommand<> SwitchingCommand;
    ReactiveCommand<> CreateOrderCommand;

    /// Starts the current level afresh.
    ReactiveCommand<> RestartGame;
    ReactiveCommand<> WinCommand;
    /// Empties the board after a win.
    ReactiveCommand<> ClearGame;
    /// A passenger's payment has reached the money counter.
    ReactiveCommand<> PassengerServiceCommand;
    /// A set of stored bags of this colour has cleared itself.
    ReactiveCommand<int> CompliteSet;
    ReactiveCommand<> ClearInventoryCommand;
    /// A bag has been tapped, and is about to be sent on.
    ReactiveCommand<BagItem&> ItemClickCommand;
    /// A new bag is riding and has its colour.
    ReactiveCommand<BagItem&> AddItem;
    /// A new passenger is walking in and has a colour.
    ReactiveCommand<Order&> AddOrderCommand;

    /// Set by the board when it starts.
    GameBoard* gameBoard = nullptr;

private:
    void StartWorck();
    void Switching();
    void StartInitOrder();
    Tween StartCycle(float seconds, const ReactiveCommand<>& tick, void (MGame::*startNext)());
    void Pay(int amount);

    MData& mData;
    Tweener& tweener;
    DisposableGroup lifetimeDisposables;
    Tween addOrderTween;
    Tween switchingTween;
    Tween createMeatItemTween;
};

} // namespace carousel
