/*
 * Spawns an entry for no colour and one per colour, so three colours give ids -1 to 2; a click
 * reports its id with the stepper's latest count, cut to a whole number, then closes the popup.
 */
#include "editor/MealSettingsPopup.h"

#include "editor/MealImageButton.h"

namespace carousel {

void MealSettingsPopup::Start() {
    Popup::Start();
    countClicker.Count.Subscribe(lifetime,
                                 [this](float value) { count = static_cast<int>(value); });
    for (int id = MealImageButton::kNoColour; id < mealSettings.ColourCount(); ++id) {
        MealImageButton& entry = mPool.Spawn<MealImageButton>(content);
        entry.InitMealImage(id);
        entry.OnClick = [this](int chosen) { MealImageClick(chosen); };
    }
}

void MealSettingsPopup::MealImageClick(int id) {
    if (OnSelect)
        OnSelect(id, count);
    Close(false);
}

} // namespace carousel
