/*
 * Fills the picker with one spawned button per conveyor type; a choice runs the stored action,
 * then closes the popup, or does nothing while no action is stored.
 */
#include "editor/BuildCellPopup.h"

#include "editor/BuildButton.h"

namespace carousel {

void BuildCellPopup::Start() {
    Popup::Start();
    for (int value = 0; value < kConveyorTypeCount; ++value) {
        BuildButton& button = mPool.Spawn<BuildButton>(content);
        button.SetConveyorType(static_cast<ConveyorType>(value));
        button.PressConveyorType = [this](ConveyorType type) { Choose(type); };
    }
}

void BuildCellPopup::Choose(ConveyorType type) {
    if (!pressItem)
        return;
    pressItem(type);
    Close(false);
}

} // namespace carousel
