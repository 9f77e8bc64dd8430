/*
 * Keeps a number, its slider and its text in step: the buttons and the slider write `Count`, and a
 * subscription to it redraws both.
 */
#include "editor/CountClicker.h"

#include <cstdio>

namespace carousel {

void CountClicker::Start() {
    parts.slider.SetRange(range.minValue, range.maxValue);
    parts.slider.wholeNumbers = range.step == 1;
    parts.leftButton.onClick.Subscribe(lifetime, [this] { Dec(); });
    parts.rightButton.onClick.Subscribe(lifetime, [this] { Inc(); });
    Count.Subscribe(lifetime, [this](float value) { Show(value); });
    parts.slider.onValueChanged.Subscribe(lifetime, [this](float value) { Count.Set(value); });
}

void CountClicker::Inc() {
    // With a step of 4 and both maxima at 10, a count of 8 goes to 10, not 12.
    if (Count.Value() < range.maxValue)
        Count.Set(std::min(Count.Value() + range.step, parts.slider.MaxValue()));
}

void CountClicker::Dec() {
    if (Count.Value() > range.minValue)
        Count.Set(std::max(Count.Value() - range.step, range.minValue));
}

void CountClicker::Show(float value) {
    // A notification would write the slider's own value back into `Count`.
    parts.slider.SetValueWithoutNotify(value);
    char digits[48];
    std::snprintf(digits, sizeof digits, range.step == 1 ? "%g" : "%.1f", value);
    parts.text.text = digits;
}

} // namespace carousel
