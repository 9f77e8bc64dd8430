#include "ui/hud/IntReactView.h"

namespace carousel {
namespace {

constexpr float kStepSeconds = 0.04f;

} // namespace

void IntReactView::Start() {
    value.Subscribe(lifetime, [this](int shown) { SetTextValue(shown); });
}

void IntReactView::UpdateValue(int target) {
    // Also when it is the number on show, which a count under way is only passing.
    finValue = target;
    const std::int64_t distance = std::abs(std::int64_t{target} - value.Value());
    if (distance > 0) {
        const auto increments = std::min<std::int64_t>(distance, numberIncrements);
        Run(lifetime, StartAnimationValue(static_cast<int>(increments)));
    }
}

Task IntReactView::StartAnimationValue(int increments) {
    const std::int64_t step = (std::int64_t{finValue} - value.Value()) / increments;
    for (int i = 0; i < increments; ++i) {
        // Overlapping counts overshoot. They must not flash a debt or wrap round.
        const std::int64_t lowest = std::min(finValue, 0);
        value.Set(static_cast<int>(std::clamp<std::int64_t>(value.Value() + step, lowest,
                                                            std::numeric_limits<int>::max())));
        co_await Delay(kStepSeconds);
    }
    value.Set(finValue);
}

} // namespace carousel
