/*
 * Ties a button to a colour id, which it passes on when clicked.
 */
#pragma once

#include "core/settings/GameSettings.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/input/Button.h"

namespace carousel {

/// One entry of the colour picker.
class MealImageButton final : public Component {
public:
    // One below the first sprite index, so a loop that starts here offers no colour first, then
    // colour 0.
    static constexpr int kNoColour = -1;

    MealImageButton(Node& node, Button& button, Image& image, Text& text);

    void InitMealImage(int colour);
    int ID() const { return id; }

    std::function<void(int)> OnClick;

private:
    const GameSettings& mealSettings = Inject<GameSettings>();
    Image& image;
    Text& text;
    int id = kNoColour;
};

} // namespace carousel
