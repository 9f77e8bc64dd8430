/*
 * Stores bags in the first free slot of the list and regroups the strip by colour as they come and
 * go. A bag that lands makes its slot call CheckSetComplite, which may start clearing a set; a
 * passenger who arrives makes CheckItemsForOrders offer what is stored. Both go by SettledItem, so
 * bags in flight or in a set being cleared take no part.
 */
#include "gameplay/storage/Inventory.h"

namespace carousel {
namespace {

constexpr float kSweepIntervalSeconds = 0.2f;

struct ColourGroup {
    int colour;
    std::vector<InventoryItem*> slots;
};

/// Colours come in the order in which they first appear. Slots without one are left out.
std::vector<ColourGroup> GroupByColour(const std::vector<InventoryItem*>& slots) {
    std::vector<ColourGroup> groups;
    for (InventoryItem* slot : slots) {
        if (!slot->Colour())
            continue;
        const auto group = std::ranges::find(groups, *slot->Colour(), &ColourGroup::colour);
        if (group == groups.end())
            groups.push_back({*slot->Colour(), {slot}});
        else
            group->slots.push_back(slot);
    }
    return groups;
}

} // namespace

void Inventory::Start() {
    for (InventoryItem* slot : inventorySlots)
        slot->InitMealItem = [this] { CheckSetComplite(); };
    // The passenger is not needed here, since Orders.SetItem finds out who wants a bag.
    mGame.AddOrderCommand.Subscribe(lifetime, [this](Order&) { CheckItemsForOrders(); });
    // The sweep runs on the cancellation source instead of lifetime, so that Dispose can stop it
    // between two slots.
    mGame.ClearInventoryCommand.Subscribe(
        lifetime, [this] { Run(cancellationTokenSource, ClearInventory()); });
}

bool Inventory::IsClearSlot(const BagItem& bagItem) const {
    return !SlotOf(bagItem) && FirstFreeSlot();
}

void Inventory::SetItem(BagItem& bagItem) {
    if (InventoryItem* slot = FirstFreeSlot())
        slot->SetMealItem(bagItem);
    Sorting();
}

void Inventory::RemoveItem(const BagItem& bagItem) {
    if (InventoryItem* slot = SlotOf(bagItem))
        slot->RemoveItem();
    Sorting();
}

void Inventory::Sorting() {
    int index = 0;
    // With colours 2, none, 1, 2 in the list, the slots at 0, 3 and 2 get the indexes 0, 1 and 2,
    // and the empty one is given none.
    for (const ColourGroup& group : GroupByColour(inventorySlots)) {
        for (InventoryItem* slot : group.slots)
            slot->GetNode().SetSiblingIndex(index++);
    }
}

InventoryItem* Inventory::FirstFreeSlot() const {
    const auto slot = std::ranges::find_if(inventorySlots, &InventoryItem::IsFree);
    return slot == inventorySlots.end() ? nullptr : *slot;
}

InventoryItem* Inventory::SlotOf(const BagItem& bagItem) const {
    const auto slot = std::ranges::find(inventorySlots, &bagItem, &InventoryItem::GetItem);
    return slot == inventorySlots.end() ? nullptr : *slot;
}

void Inventory::CheckItemsForOrders() {
    // RemoveItem re-sorts the children on screen but leaves inventorySlots as it is, so this loop
    // can safely carry on after it.
    for (const InventoryItem* slot : inventorySlots) {
        BagItem* bag = slot->SettledItem();
        if (bag && orders.SetItem(*bag))
            RemoveItem(*bag);
    }
}

void Inventory::CheckSetComplite() {
    SlotList settled;
    std::ranges::copy_if(inventorySlots, std::back_inserter(settled), &InventoryItem::SettledItem);
    const std::vector<ColourGroup> idMealItems = GroupByColour(settled);
    for (const ColourGroup& group : idMealItems) {
        // Equality is enough: a landing adds one settled bag and is checked at once, and
        // StartClearMove takes the slots of a full set out of the count.
        if (group.slots.size() == MGame::CountMeatsInSet)
            CompliteSet(group.colour, group.slots);
    }
}

void Inventory::CompliteSet(int id, const SlotList& set) {
    mGame.CompliteSet.Execute(id);
    for (InventoryItem* slot : set) {
        slot->StartClearMove();
        mVibration.PlayPreset(HapticPreset::HeavyImpact);
    }
    // The slots being cleared still have their colour here, so they keep a place among the sorted
    // ones until their trays are back.
    Sorting();
}

Task Inventory::ClearInventory() {
    // The order is fixed now: following it as it is re-sorted would skip slots that were paid for.
    SlotList onScreen;
    for (int i = 0; i < node.ChildCount(); ++i)
        onScreen.push_back(node.Child(i).Get<InventoryItem>());

    for (InventoryItem* slot : onScreen) {
        // Empty slots are swept too. The next one starts after 0.2 s, while this tray is still on
        // its 0.5 s way up, so the movements overlap.
        slot->Clear();
        co_await Delay(kSweepIntervalSeconds);
    }
}

} // namespace carousel
