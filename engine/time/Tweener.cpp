/*
 * Makes tweens and advances them by frame time. Moves and scalings are `Value` tweens whose
 * callback interpolates from what the node had when the tween was made. `Step` hands each tween
 * that is due to `Advance`, which reports progress and completes it. Ended tweens keep their place
 * until the sweep at the end of `Step`, so callbacks may make or kill tweens during the loop.
 */
#include "engine/time/Tweener.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace carousel {

Tween Tweener::Value(float seconds, std::function<void(float)> onUpdate) {
    const auto& state = tweens.emplace_back(std::make_shared<Tween::State>());
    state->onUpdate = std::move(onUpdate);
    state->duration = seconds;
    state->createdInFrame = clock.Frame();
    return Tween(state);
}

Tween Tweener::Value(Node& target, float seconds, std::function<void(float)> onUpdate) {
    const Tween tween = Value(seconds, std::move(onUpdate));
    // The other overload has just appended this tween, so it is the last one.
    tweens.back()->target = target;
    tweens.back()->hasTarget = true;
    return tween;
}

Tween Tweener::Move(Node& target, Vec2 worldPosition, float seconds) {
    return Value(target, seconds, [&target, from = target.Position(), worldPosition](float t) {
        target.SetPosition(Lerp(from, worldPosition, t));
    });
}

Tween Tweener::LocalMove(Node& target, Vec2 localPosition, float seconds) {
    return Value(target, seconds, [&target, from = target.LocalPosition(), localPosition](float t) {
        target.SetLocalPosition(Lerp(from, localPosition, t));
    });
}

Tween Tweener::Scale(Node& target, float scale, float seconds) {
    return Value(target, seconds, [&target, from = target.LocalScale(), scale](float t) {
        target.SetLocalScale(Lerp(from, Uniform(scale), t));
    });
}

void Tweener::Kill(const Node& target) {
    for (const auto& tween : tweens) {
        if (tween->target.Get() == &target)
            tween->End();
    }
}

void Tweener::Step() {
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        Tween::State& tween = *tweens[i];
        // `hasTarget` tells a tween whose node is gone from one that never had a node, since
        // `target` is empty in both.
        if (tween.hasTarget && !tween.target)
            tween.End();
        if (!tween.HasEnded() && !tween.paused && tween.createdInFrame != clock.Frame())
            RunLogged([&] { Advance(tween); });
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->HasEnded(); });
}

void Tweener::Advance(Tween::State& tween) const {
    tween.elapsed += clock.DeltaTime() * tween.timeScale;
    const bool last = tween.elapsed >= tween.duration - FrameClock::kToleranceSeconds;
    // With a duration of 0 and a time scale that is not negative, `last` is true at the first
    // step, so nothing is divided by zero.
    const float t = last ? 1 : tween.elapsed / tween.duration;
    // Easing out runs ahead and then slows: a `t` of 0.5 gives 0.5 * 1.5 = 0.75, and 1 gives 1.
    if (tween.onUpdate)
        tween.onUpdate(tween.ease == Ease::Linear ? t : t * (2 - t));

    // Paused by its own last update, a tween has not arrived: it completes once it is played.
    if (!last || tween.paused || tween.HasEnded())
        return;
    // Ended before the callback runs, so a handle to this tween has no effect there and the
    // callback can start a successor.
    tween.End();
    if (tween.onComplete)
        tween.onComplete();
}

} // namespace carousel
