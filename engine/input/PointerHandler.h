#pragma once

#include "engine/base/Math.h"

namespace carousel {

/// Implemented by components that answer a finger or the mouse. Positions are in world units.
class PointerHandler {
public:
    virtual void OnPointerDown(Vec2 /*position*/) {}
    virtual void OnPointerDrag(Vec2 /*position*/) {}
    /// The pointer that is holding it down has slid off.
    virtual void OnPointerExit() {}
    virtual void OnPointerUp() {}
    /// Follows `OnPointerUp` when the press was a tap on this handler.
    virtual void OnPointerClick() {}

    /// True for things that move, whose tap counts although they have left the finger behind.
    virtual bool KeepsTap() const { return false; }

protected:
    ~PointerHandler() = default;
};

} // namespace carousel
