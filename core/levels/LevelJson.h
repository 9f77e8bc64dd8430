#pragma once

#include "core/levels/Level.h"
#include "engine/assets/Assets.h"

namespace carousel {

// The stored form of levels: compact, with the members in a fixed order.

std::string ToJson(CellValue cell);
std::string ToJson(OrderValue order);
std::string ToJson(const Level& level);

/// Missing members keep their zero, and unknown ones are ignored. Throws a `FormatError` for
/// anything that no level can have, so that whatever is returned is safe to play.
Level ReadLevel(const Json& json, int colourCount);

/// The levels that a fresh installation starts with. At least one is not blank.
std::vector<Level> LoadBuiltInLevels(const Assets& assets, int colourCount);

} // namespace carousel
