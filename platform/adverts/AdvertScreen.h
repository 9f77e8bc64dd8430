#pragma once

#include "engine/reactive/ReactiveCommand.h"

namespace carousel {

/// The picture of the house advert: it covers the game, takes every tap and has a close control.
/// It is used on the main thread only.
class AdvertScreen {
public:
    virtual ~AdvertScreen() = default;

    virtual void Show() = 0;
    /// At 0 the reward is earned, and the advert waits to be closed.
    virtual void SetSecondsLeft(int seconds) = 0;
    virtual void Hide() = 0;

    ReactiveCommand<> ClosePressed;
};

} // namespace carousel
