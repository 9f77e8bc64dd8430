/*
 * Looks up the kind and the travel directions of a conveyor type in one constant table, which is
 * shared by all callers and returned by reference.
 */
#include "gameplay/board/PieceShape.h"

#include <array>

namespace carousel {

const PieceShape& ShapeOf(ConveyorType type) {
    using enum PieceKind;
    // The type's numeric value is the row index, so rows must stay in the order of `ConveyorType`.
    // The first turn takes a bag that travels up and sends it off to the left.
    static constexpr std::array<PieceShape, kConveyorTypeCount> kShapes = {{
        {None},
        {Line, kUp, kUp},
        {Line, kDown, kDown},
        {Line, kLeft, kLeft},
        {Line, kRight, kRight},
        {Turn, kUp, kLeft},
        {Turn, kLeft, kUp},
        {Turn, kUp, kRight},
        {Turn, kRight, kUp},
        {Turn, kDown, kLeft},
        {Turn, kLeft, kDown},
        {Turn, kDown, kRight},
        {Turn, kRight, kDown},
        {Start, kUp, kUp},
        {Start, kDown, kDown},
        {TeleportIn, kDown, kDown},
        {TeleportOut, kDown, kDown},
        {TeleportIn, kLeft, kLeft},
        {TeleportOut, kLeft, kLeft},
        {TeleportIn, kRight, kRight},
        {TeleportOut, kRight, kRight},
        {TeleportIn, kUp, kUp},
        {TeleportOut, kUp, kUp},
        {Switch, kUp, kUp},
        {Switch, kDown, kDown},
        {Switch, kLeft, kLeft},
        {Switch, kRight, kRight},
        {Start, kLeft, kLeft},
        {Start, kRight, kRight},
    }};
    const auto index = static_cast<std::size_t>(type);
    // A value beyond the table is treated as row 0, the empty piece.
    return kShapes[index < kShapes.size() ? index : 0];
}

} // namespace carousel
