#pragma once

#include "core/feedback/MSound.h"
#include "core/feedback/MVibration.h"
#include "engine/input/Button.h"
#include "engine/time/FrameClock.h"

namespace carousel {

/// The game's button. It shrinks under the finger and springs back, clicks and buzzes, can tell a
/// long press from a tap, and can be locked by several owners at once.
class SpecialButton final : public Button {
public:
    using Button::Button;

    /// The button is disabled for as long as any owner holds a lock.
    void Lock(bool locked, const void* lockOwner);
    void SetButtonName(std::string tutName) { TutorialName = std::move(tutName); }
    Disposable AddBeforeClickListner(std::function<void()> action) {
        return BeforeClick.Subscribe(lifetime, std::move(action));
    }
    void RemoveBeforeClickListner(const Disposable& listener) { listener.Dispose(); }

    void OnLongPress();

    /// Replaces whatever animation is running.
    void StartScaleAnimation(Vec2 from, Vec2 to, float time, std::function<void()> onFinish);
    void StopScaleAnimation() { _scaleAnimation.Clear(); }
    /// The anchored position that keeps `AnimationPivot` in place across a change of scale.
    Vec2 GetCorrectPositionByScale(Vec2 currentScale, Vec2 scale) const;
    void ResetPressed();

    void OnPointerDown(Vec2 position) override;
    void OnPointerUp() override;
    void OnPointerExit() override { longPressWait.Clear(); }
    void OnPointerClick() override;

    SoundType ClickSound = SoundType::SimpleClick;
    HapticPreset VibroType = HapticPreset::Selection;
    ReactiveCommand<> BeforeClick;

    bool HandlesLongPress = false;
    /// In seconds.
    float LongPressTimeout = 1;
    ReactiveCommand<> onLongPress;

    bool EnableAnimation = true;
    Node* ScaleTarget = &node;
    /// The point that stays in place, as a fraction of the target's rectangle.
    Vec2 AnimationPivot{0.5f, 0.5f};

    // For scenes to label a button with. Its behaviour does not depend on them.
    std::string TutorialName;
    bool LockOnBatch = true;
    bool DesaturateTextOnLock = false;

private:
    // As factors of the target's own scale.
    static constexpr float _settingMinAnimationScale = 0.95f;
    static constexpr float _settingNormalAnimationScale = 1;
    static constexpr float _settingMaxAnimationScale = 1.05f;

    void Start() override;
    void OnDisable() override;
    bool Animates() const { return EnableAnimation && interactable; }
    Task AwaitLongPress();
    Task ScaleAnimation(Vec2 scaleFrom, Vec2 scaleTo, float time, std::function<void()> onFinish);

    MSound& mSound = Inject<MSound>();
    MVibration& mVibration = Inject<MVibration>();
    const FrameClock& clock = Inject<FrameClock>();

    std::vector<const void*> _locks;
    bool held = false;
    CancellationSource longPressWait;

    /// Pressed, at rest and overshooting. The target's scale at its first press fixes all three.
    Vec2 _minAnimationScale;
    Vec2 _normalAnimationScale;
    Vec2 _maxAnimationScale;
    bool _pointerPressed = false;
    CancellationSource _scaleAnimation;
};

} // namespace carousel
