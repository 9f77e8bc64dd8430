/*
 * Runs the slow-down as one tween that both fills the image and, on completion, restores normal
 * speed.
 */
#include "ui/boosts/TimeBoost.h"

namespace carousel {
namespace {

constexpr float kSlowTimeScale = 0.25f;
constexpr float kSlowSeconds = 10;

} // namespace

void TimeBoost::ClickButton() {
    // Taps during a slow-down are ignored before `Buy`, so they cost nothing and start no second
    // timer.
    if (active)
        Buy([this] { ActivateBoost(true); });
}

void TimeBoost::ActivateBoost(bool value) {
    if (!value) {
        mGame.TimeScale.Set(1);
        return;
    }
    mGame.Pause.Set(false);
    mGame.TimeScale.Set(kSlowTimeScale);
    StartTimer();
}

void TimeBoost::StartTimer() {
    active = false;
    tweener.Value(node, kSlowSeconds, [this](float t) { filledImage.fillAmount = t; })
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            active = true;
            ActivateBoost(false);
        });
}

} // namespace carousel
