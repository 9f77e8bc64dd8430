#pragma once

#include "engine/graphics/Image.h"
#include "engine/input/PointerHandler.h"
#include "engine/reactive/ReactiveCommand.h"

namespace carousel {

/// A number between two bounds, shown by filling a bar, and dragged along that bar.
class Slider final : public Component, public PointerHandler {
public:
    /// The handle, if there is one, is a child of the bar.
    Slider(Node& node, Image& bar, Node* handle);

    void SetRange(float min, float max);
    float MaxValue() const { return maxValue; }

    float Value() const { return value; }
    /// The slider takes the nearest value that it can hold.
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);

    void OnPointerDown(Vec2 position) override { OnPointerDrag(position); }
    void OnPointerDrag(Vec2 position) override;

    ReactiveCommand<float> onValueChanged;
    bool wholeNumbers = false;

private:
    Image& bar;
    Node* handle;
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
};

} // namespace carousel
