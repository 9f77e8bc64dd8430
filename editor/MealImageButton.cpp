/*
 * Hands the entry's colour id to `OnClick`, if one is set, and shows the text for no colour or
 * else that colour's bag sprite.
 */
#include "editor/MealImageButton.h"

namespace carousel {

MealImageButton::MealImageButton(Node& node, Button& button, Image& image, Text& text)
    : Component(node), image(image), text(text) {
    button.onClick.Subscribe(lifetime, [this] {
        if (OnClick)
            OnClick(id);
    });
}

void MealImageButton::InitMealImage(int colour) {
    id = colour;
    text.GetNode().SetActive(id == kNoColour);
    if (id != kNoColour)
        image.sprite = mealSettings.bagsSprites.at(id);
}

} // namespace carousel
