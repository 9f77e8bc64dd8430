/*
 * Turns pointer events into scale animations, clicks and long presses. A press runs one leg, from
 * rest to small; a release runs two, from small to large and then back to rest. Each leg cancels
 * the one before it, so only one moves the target at a time. The long-press wait has its own
 * cancellation and runs independently of the animation.
 */
#include "ui/controls/SpecialButton.h"

#include "engine/devices/Screen.h"

namespace carousel {
namespace {

constexpr float kLegSeconds = 0.05f;
constexpr float kSmallestSquaredMove = 0.001f;

} // namespace

void SpecialButton::Start() {
    if (Inject<Screen>().QualityLevel() == 0)
        EnableAnimation = false;
}

void SpecialButton::OnDisable() {
    // No release will come, and nothing may move the target once it has been put back.
    longPressWait.Clear();
    StopScaleAnimation();
    ResetPressed();
}

void SpecialButton::Lock(bool locked, const void* lockOwner) {
    // Removing the owner first keeps at most one entry for each, so locking twice still needs only
    // one unlock. If A and B both hold locks, A's release leaves the button disabled.
    std::erase(_locks, lockOwner);
    if (locked)
        _locks.push_back(lockOwner);
    SetEnabled(_locks.empty());
}

void SpecialButton::OnPointerDown(Vec2) {
    if (HandlesLongPress) {
        // Cleared on each press, or an earlier long press would swallow the next click.
        held = false;
        Run(longPressWait, AwaitLongPress());
    }
    if (!Animates())
        return;

    _pointerPressed = true;
    // Zero means not measured yet. Measuring again in mid-animation would take a shrunken 0.95 for
    // the resting scale, and the button would get smaller with use.
    if (NearlyEqual(_normalAnimationScale, {})) {
        _normalAnimationScale = ScaleTarget->LocalScale() * _settingNormalAnimationScale;
        _minAnimationScale = _normalAnimationScale * _settingMinAnimationScale;
        _maxAnimationScale = _normalAnimationScale * _settingMaxAnimationScale;
    }
    StartScaleAnimation(_normalAnimationScale, _minAnimationScale, kLegSeconds, nullptr);
}

void SpecialButton::OnPointerUp() {
    longPressWait.Clear();
    // A button that was not interactable when it was pressed has no resting scale to return to.
    if (!Animates() || NearlyEqual(_normalAnimationScale, {}))
        return;

    const auto settle = [this] {
        // The pressed flag lasts until this final leg ends, so disabling the button in mid-spring
        // still puts the target back.
        StartScaleAnimation(_maxAnimationScale, _normalAnimationScale, kLegSeconds,
                            [this] { _pointerPressed = false; });
    };
    StartScaleAnimation(_minAnimationScale, _maxAnimationScale, kLegSeconds, settle);
}

void SpecialButton::OnPointerClick() {
    // After a long press the click actions are skipped, but the sound and vibration still play.
    if (!HandlesLongPress || !held) {
        BeforeClick.Execute();
        Button::OnPointerClick();
    }
    mSound.PlaySound(ClickSound);
    mVibration.PlayPreset(VibroType);
}

Task SpecialButton::AwaitLongPress() {
    co_await Delay(LongPressTimeout);
    OnLongPress();
}

void SpecialButton::OnLongPress() {
    held = true;
    onLongPress.Execute();
}

void SpecialButton::StartScaleAnimation(Vec2 from, Vec2 to, float time,
                                        std::function<void()> onFinish) {
    StopScaleAnimation();
    Run(_scaleAnimation, ScaleAnimation(from, to, time, std::move(onFinish)));
}

Task SpecialButton::ScaleAnimation(Vec2 scaleFrom, Vec2 scaleTo, float time,
                                   std::function<void()> onFinish) {
    Node& target = *ScaleTarget;
    // Both ends are worked out before the loop changes the scale and position they depend on.
    const Vec2 positionFrom = GetCorrectPositionByScale(target.LocalScale(), scaleFrom);
    const Vec2 positionTo = GetCorrectPositionByScale(target.LocalScale(), scaleTo);
    const bool moves = SquaredDistance(positionFrom, positionTo) >= kSmallestSquaredMove;

    // The last pass is clamped to the exact end. With 0.02-second frames, a 0.05-second leg shows
    // 0, 0.4, 0.8 and then 1 in place of 1.2.
    for (float elapsed = 0, progress = 0; progress <= 1;) {
        progress = elapsed / time;
        const float t = progress < 1 ? progress : 1;
        target.SetLocalScale(Lerp(scaleFrom, scaleTo, t));
        if (moves)
            target.SetAnchoredPosition(Lerp(positionFrom, positionTo, t));
        elapsed += clock.DeltaTime();
        co_await NextFrame();
    }
    if (onFinish)
        onFinish();
}

// For a width of 100, a pivot at 0 and an animation pivot at 0.5, shrinking from 1 to 0.95 shifts
// the target by 0.05 * 100 * 0.5 = 2.5.
Vec2 SpecialButton::GetCorrectPositionByScale(Vec2 currentScale, Vec2 scale) const {
    return ScaleTarget->AnchoredPosition() +
           (currentScale - scale) * ScaleTarget->Size() * (AnimationPivot - ScaleTarget->Pivot());
}

void SpecialButton::ResetPressed() {
    if (!_pointerPressed)
        return;
    // The position goes first, because its correction needs the scale that is about to be
    // overwritten.
    ScaleTarget->SetAnchoredPosition(
        GetCorrectPositionByScale(ScaleTarget->LocalScale(), _normalAnimationScale));
    ScaleTarget->SetLocalScale(_normalAnimationScale);
}

} // namespace carousel
