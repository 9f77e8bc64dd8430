/*
 * Turns a piece kind into its text name by using the enum's number as an index into a constant
 * table. The views point at string literals, so a returned name stays valid for the whole run and
 * callers may keep it.
 */
#include "core/levels/ConveyorType.h"

#include <array>

namespace carousel {

// For example, TurnUpLeft has the number 5, and the entry at index 5 is "TurnUpLeft". The last
// kind, LineRightStart, has the number 28 in a table of 29.
std::string_view NameOf(ConveyorType type) {
    // The names must stand in the order of the enum, since nothing but the position links the two.
    // A name too many does not compile, but one too few leaves an empty view at the end without
    // any error. The size comes from LineRightStart, so a kind added after it must also move
    // kConveyorTypeCount.
    static constexpr std::array<std::string_view, kConveyorTypeCount> kNames = {"None",
                                                                                "LineUp",
                                                                                "LineDown",
                                                                                "LineLeft",
                                                                                "LineRight",
                                                                                "TurnUpLeft",
                                                                                "TurnLeftUp",
                                                                                "TurnUpRight",
                                                                                "TurnRightUp",
                                                                                "TurnDownLeft",
                                                                                "TurnLeftDown",
                                                                                "TurnDownRight",
                                                                                "TurnRightDown",
                                                                                "LineUpStart",
                                                                                "LineDownStart",
                                                                                "TeleportDownIn",
                                                                                "TeleportDownOut",
                                                                                "TeleportLeftIn",
                                                                                "TeleportLeftOut",
                                                                                "TeleportRightIn",
                                                                                "TeleportRightOut",
                                                                                "TeleportUpIn",
                                                                                "TeleportUpOut",
                                                                                "SwitchUp",
                                                                                "SwitchDown",
                                                                                "SwitchLeft",
                                                                                "SwitchRight",
                                                                                "LineLeftStart",
                                                                                "LineRightStart"};
    // The bounds check makes a number of 29 or more throw std::out_of_range. A negative number
    // turns into a huge one in the cast to std::size_t, and so throws as well.
    return kNames.at(static_cast<std::size_t>(type));
}

} // namespace carousel
