/*
 * Brings a level's passengers in from a pool and counts them out again. A new level or a restart
 * resets the counts. A create command then lets the next passenger in, and that passenger's
 * completion signal leads through OrderComplite to clientsServed, whose subscribers check for the
 * win and redraw the text.
 */
#include "gameplay/passengers/Orders.h"

#include "gameplay/popups/WinPopup.h"

namespace carousel {
namespace {

/// In canvas units, from the place where a passenger waits.
constexpr Vec2 kEntrance{260, 0};

} // namespace

void Orders::Start() {
    mGame.CreateOrderCommand.Subscribe(lifetime, [this] { AddOrder(); });
    mData.CurrentLevel.Subscribe(lifetime, [this](int) { LoadLevel(); });
    mGame.RestartGame.Subscribe(lifetime, [this] { LoadLevel(); });
    clientsServed.Subscribe(lifetime, [this](int count) { CheckWin(count); });
    clientsServed.Subscribe(lifetime, [this](int) { ShowServed(); });
}

void Orders::LoadLevel() {
    visits.Clear();
    // The list is emptied before the loop starts, so nothing that despawning sets off can find a
    // passenger who is already back in the pool.
    for (Order* order : std::exchange(orders, {}))
        mPool.Despawn(kOrderPool, order->GetNode());

    // The target must be in place before the count is reset, because CheckWin compares the two.
    // maxOrders starts equal to it and counts down as passengers enter.
    numberClientsServed = maxOrders = mData.GetCurrentLevel().WinsCount;
    clientsServed.Set(0);
    // The text also holds the total, which can change while the count stays at 0.
    ShowServed();
}

void Orders::AddOrder() {
    // A request that comes while somebody is waiting is dropped, not queued.
    if (!mGame.Pause.Value() && orders.size() < maxCountOrders && maxOrders > 0)
        ForcedAddOrder();
}

void Orders::ForcedAddOrder() {
    --maxOrders;
    Order& order = *mPool.Spawn(kOrderPool, content).SetLocalPosition(kEntrance).Get<Order>();
    orders.push_back(&order);
    order.Complite.SubscribeOnce(visits, [this](Order& served) { OrderComplite(served); });
    order.SetValue(random.Below(mData.GetCurrentLevel().PassengersCountClicker));
    // This comes last because the inventory answers by offering its stored bags through SetItem,
    // which needs the passenger listed, subscribed to and given a value.
    mGame.AddOrderCommand.Execute(order);
}

bool Orders::SetItem(BagItem& bagItem) {
    for (Order* order : orders) {
        // AddWorkload is asked of a passenger whose ID matches; if it refuses, the search goes on.
        if (order->ID() == bagItem.ID() && order->AddWorkload()) {
            order->SetItem(bagItem);
            return true;
        }
    }
    return false;
}

void Orders::OrderComplite(Order& order) {
    mPool.Despawn(kOrderPool, order.GetNode());
    // Off the list before the count rises, so that whatever the new count sets off finds the
    // passenger gone.
    std::erase(orders, &order);
    clientsServed.Set(clientsServed.Value() + 1);
}

void Orders::CheckWin(int count) {
    if (count != numberClientsServed || !mData.GameState.Value())
        return;
    mGame.WinCommand.Execute();
    mGame.ClearGame.Execute();
    mGame.Pause.Set(true);
    mPopup.Open<WinPopup>(false);
}

void Orders::ShowServed() {
    servedText.text =
        std::to_string(clientsServed.Value()) + '/' + std::to_string(numberClientsServed);
}

} // namespace carousel
