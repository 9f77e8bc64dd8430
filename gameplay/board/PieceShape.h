#pragma once

#include "core/levels/ConveyorType.h"
#include "engine/base/Math.h"

namespace carousel {

/// The side of a cell, in canvas units.
inline constexpr float kCellSize = 50;

enum class PieceKind { None, Line, Turn, Start, TeleportIn, TeleportOut, Switch };

/// What a kind of piece is and which way it carries a bag. Routing and drawing both go by this.
struct PieceShape {
    PieceKind kind = PieceKind::None;
    /// The direction of travel on the way in and on the way out. They differ only for turns.
    Vec2 in{};
    Vec2 out{};

    /// A switch covers two cells. The second lies to the right of one that runs up or down, and
    /// above one that runs left or right.
    Vec2 TowardsSecondCell() const { return out.x == 0 ? kRight : kUp; }
};

const PieceShape& ShapeOf(ConveyorType type);

} // namespace carousel
