#include "app/look/Widgets.h"
#include "app/scenes/Areas.h"
#include "engine/scene/GridLayout.h"

namespace carousel {
namespace {

constexpr int kSlotCount = 7;
constexpr Vec2 kSlotPitch{48, 48};

InventoryItem& AddSlot(Node& strip) {
    Node& slot = AddNode(strip, "Slot");
    Node& content = AddNode(slot, "Content", InventoryItem::kRest);
    // A bag flies to the slot itself, so that is where the resting tray must be.
    Node& tray = AddPicture(content, "ui/slot", -InventoryItem::kRest).GetNode();
    return slot.Add<InventoryItem>(content, tray);
}

} // namespace

Inventory& BuildStorageStrip(Node& canvas, Orders& orders, ModeLayout& layout) {
    Node& area = AddLayer(canvas, "Storage", Layer::Storage);
    // While editing, only enough of the counter is left to carry the editor's buttons.
    layout.ShiftWhileEditing(AddPicture(area, "hall/counter", {0, -268}).GetNode(), {0, -50});

    Node& strip = AddNode(area, "Inventory", {0, -244}, kSlotPitch * Vec2{kSlotCount, 1});
    layout.ShiftWhileEditing(strip, kDown * kCanvasSize);
    strip.Add<GridLayout>(kSlotPitch, kSlotCount);

    std::vector<InventoryItem*> slots;
    for (int i = 0; i < kSlotCount; ++i)
        slots.push_back(&AddSlot(strip));
    return strip.Add<Inventory>(orders, slots);
}

} // namespace carousel
