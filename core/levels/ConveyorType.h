#pragma once

#include <cstdint>
#include <string_view>

namespace carousel {

/// The kinds of piece. Levels store the numbers, so the order is fixed for good.
/// `Turn<A><B>` is entered moving towards A and left moving towards B.
enum class ConveyorType : std::int32_t {
    None,
    LineUp,
    LineDown,
    LineLeft,
    LineRight,
    TurnUpLeft,
    TurnLeftUp,
    TurnUpRight,
    TurnRightUp,
    TurnDownLeft,
    TurnLeftDown,
    TurnDownRight,
    TurnRightDown,
    LineUpStart,
    LineDownStart,
    TeleportDownIn,
    TeleportDownOut,
    TeleportLeftIn,
    TeleportLeftOut,
    TeleportRightIn,
    TeleportRightOut,
    TeleportUpIn,
    TeleportUpOut,
    SwitchUp,
    SwitchDown,
    SwitchLeft,
    SwitchRight,
    LineLeftStart,
    LineRightStart,
};

inline constexpr int kConveyorTypeCount = static_cast<int>(ConveyorType::LineRightStart) + 1;

/// Also the name of the piece's template and pool.
std::string_view NameOf(ConveyorType type);

} // namespace carousel
