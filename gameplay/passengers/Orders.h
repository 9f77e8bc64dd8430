#pragma once

#include "engine/base/Random.h"
#include "gameplay/passengers/Order.h"

namespace carousel {

/// The queue of passengers. It sends the level's passengers in one at a time, finds the one who
/// wants a bag, counts those served and declares the win.
class Orders final : public Component {
public:
    static constexpr const char* kOrderPool = "Order";

    /// Passengers wait at the origin of `content`.
    Orders(Node& node, Node& content, Text& servedText)
        : Component(node), content(content), servedText(servedText) {}

    /// The passengers on screen.
    const std::vector<Order*>& GetOrders() const { return orders; }

    /// Offers a bag. True when a passenger has taken it.
    bool SetItem(BagItem& bagItem);
    /// Sends the next passenger in, whatever else is going on.
    void ForcedAddOrder();

private:
    static constexpr std::size_t maxCountOrders = 1;

    void Start() override;
    void LoadLevel();
    void AddOrder();
    void OrderComplite(Order& order);
    void CheckWin(int count);
    void ShowServed();

    MData& mData = Inject<MData>();
    MGame& mGame = Inject<MGame>();
    MPopup& mPopup = Inject<MPopup>();
    MPool& mPool = Inject<MPool>();
    Random& random = Inject<Random>();
    Node& content;
    Text& servedText;

    std::vector<Order*> orders;
    /// What the queue listens for from this level's passengers.
    DisposableGroup visits;
    /// How many must be served to win.
    int numberClientsServed = 0;
    /// How many have yet to come.
    int maxOrders = 0;
    ReactiveProperty<int> clientsServed;
};

} // namespace carousel
