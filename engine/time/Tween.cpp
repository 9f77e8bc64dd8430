/*
 * Changes a running tween through its handle. Each method looks up the shared state with `Live`
 * and does nothing if there is none; `SetEase` and `OnComplete` return a copy of the handle, so
 * that calls can be chained.
 */
#include "engine/time/Tween.h"

namespace carousel {

Tween Tween::SetEase(Ease ease) const {
    if (State* state = Live())
        state->ease = ease;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    if (State* state = Live())
        state->onComplete = std::move(action);
    return *this;
}

void Tween::SetTimeScale(float timeScale) const {
    if (State* state = Live())
        state->timeScale = timeScale;
}

void Tween::Pause() const {
    if (State* state = Live())
        state->paused = true;
}

void Tween::Play() const {
    if (State* state = Live())
        state->paused = false;
}

} // namespace carousel
