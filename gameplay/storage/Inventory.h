#pragma once

#include "gameplay/passengers/Orders.h"
#include "gameplay/storage/InventoryItem.h"

namespace carousel {

/// The storage strip. It keeps the bags that no passenger wants yet, side by side by colour, hands
/// them to each passenger who arrives, and clears every full set of one colour.
///
/// The slots have two orders: that of the list, which is fixed and decides which slot is filled
/// next, and that on screen, which is their order as children of the strip.
class Inventory final : public Component {
public:
    Inventory(Node& node, Orders& orders, std::vector<InventoryItem*> inventorySlots)
        : Component(node), orders(orders), inventorySlots(std::move(inventorySlots)) {}

    /// True when the bag is not stored yet and there is room for it.
    bool IsClearSlot(const BagItem& bagItem) const;
    void SetItem(BagItem& bagItem);
    /// Frees the bag's slot, if it has one.
    void RemoveItem(const BagItem& bagItem);
    void Sorting();
    void Dispose() { cancellationTokenSource.Dispose(); }

    const std::vector<InventoryItem*>& Slots() const { return inventorySlots; }

private:
    using SlotList = std::vector<InventoryItem*>;

    void Start() override;
    InventoryItem* FirstFreeSlot() const;
    InventoryItem* SlotOf(const BagItem& bagItem) const;
    void CheckItemsForOrders();
    void CheckSetComplite();
    void CompliteSet(int id, const SlotList& set);
    Task ClearInventory();

    MGame& mGame = Inject<MGame>();
    MVibration& mVibration = Inject<MVibration>();
    Orders& orders;
    SlotList inventorySlots;
    CancellationSource cancellationTokenSource;
};

} // namespace carousel
