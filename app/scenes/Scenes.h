#pragma once

#include "engine/scene/Node.h"

namespace carousel {

void BuildPreloaderScene(Node& canvas);

/// The game's one scene. The container must have its global bindings; the scene adds its own.
void BuildBootScene(Node& canvas);

} // namespace carousel
