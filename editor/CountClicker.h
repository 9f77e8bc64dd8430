#pragma once

#include "engine/graphics/Text.h"
#include "engine/input/Button.h"
#include "engine/input/Slider.h"
#include "engine/reactive/ReactiveProperty.h"

namespace carousel {

/// Edits one number with two buttons and a slider. Its bounds hold for what the designer does with
/// those; a value that is set from outside is shown as it is, and never changed by being shown.
class CountClicker final : public Component {
public:
    struct Parts {
        Button& leftButton;
        Button& rightButton;
        Text& text;
        Slider& slider;
    };

    struct Range {
        float minValue = 0;
        float maxValue = 10;
        float startValue = 5;
        /// Exactly 1 makes it a stepper of whole numbers.
        float step = 1;
    };

    CountClicker(Node& node, Parts parts, Range range)
        : Component(node), Count(range.startValue), parts(parts), range(range) {}

    void Inc();
    void Dec();
    /// Bounds `Inc`. A stepper that has started keeps the maximum of its slider.
    void SetMaxCount(float maxValue) { range.maxValue = maxValue; }

    ReactiveProperty<float> Count;

private:
    void Start() override;
    void Show(float value);

    Parts parts;
    Range range;
};

} // namespace carousel
