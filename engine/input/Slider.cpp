/*
 * Turns a pointer position into a fraction of the bar and that into a value, then clamps, draws
 * and announces it if it differs from before.
 */
#include "engine/input/Slider.h"

namespace carousel {

Slider::Slider(Node& node, Image& bar, Node* handle) : Component(node), bar(bar), handle(handle) {
    SetValueWithoutNotify(value);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    // std::clamp needs bounds in order, so an upper bound below the lower one collapses the range
    // to a point.
    maxValue = std::max(min, max);
    SetValue(value);
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueWithoutNotify(wanted);
    if (value != before)
        onValueChanged.Execute(value);
}

void Slider::SetValueWithoutNotify(float wanted) {
    // Rounding comes before clamping, so a fractional bound can still be the result: between 0 and
    // 2.5, a wanted 2.6 rounds to 3 and ends at 2.5.
    value = std::clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue);
    bar.fillAmount = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    if (handle)
        handle->SetAnchors({bar.fillAmount, 0.5f}, {bar.fillAmount, 0.5f});
}

void Slider::OnPointerDrag(Vec2 position) {
    const Node& track = bar.GetNode();
    const float along = track.LocalToWorld().InversePoint(position).x - track.LocalRect().min.x;
    SetValue(std::lerp(minValue, maxValue, along / track.Size().x));
}

} // namespace carousel
