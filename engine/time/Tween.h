#pragma once

#include "engine/base/Disposable.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>

namespace carousel {

class Node;

enum class Ease { Linear, OutQuad };

/// A handle to a running tween. Once the tween has completed or been killed it does nothing.
class Tween : public Disposable {
public:
    Tween() = default;

    Tween SetEase(Ease ease) const;
    Tween OnComplete(std::function<void()> action) const;

    /// Changes the rate from now on; what has elapsed stays elapsed.
    void SetTimeScale(float timeScale) const;
    void Pause() const;
    void Play() const;
    /// Ends the tween without completing it.
    void Kill() const { Dispose(); }

private:
    friend class Tweener;

    struct State : Activity {
        std::function<void(float)> onUpdate;
        std::function<void()> onComplete;
        Ref<Node> target;
        bool hasTarget = false;
        bool paused = false;
        Ease ease = Ease::OutQuad;
        float duration = 0;
        float elapsed = 0;
        float timeScale = 1;
        std::uint64_t createdInFrame = 0;
    };

    explicit Tween(const std::shared_ptr<State>& state) : Disposable(state) {}

    State* Live() const { return static_cast<State*>(Running().get()); }
};

} // namespace carousel
