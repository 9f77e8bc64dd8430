#pragma once

#include "engine/base/Math.h"

namespace carousel {

/// The screen as it is laid out, in canvas units, with its origin in the middle. A window of any
/// size only scales and letterboxes it.
inline constexpr Vec2 kCanvasSize{360, 640};

/// World units to one canvas unit. The rules measure their distances in world units.
inline constexpr float kCanvasScale = 0.01561719f;

/// The name of the node that turns canvas units into world units for everything under it.
inline constexpr const char* kCanvasName = "Canvas";

} // namespace carousel
