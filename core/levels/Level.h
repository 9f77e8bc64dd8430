#pragma once

#include "core/levels/ConveyorType.h"

#include <vector>

namespace carousel {

inline constexpr int kBoardColumns = 7;
inline constexpr int kBoardLines = 9;
inline constexpr int kBoardCells = kBoardColumns * kBoardLines;

/// Tables are grown up to a level's number, so a number read from a file needs a limit.
inline constexpr int kHighestLevel = 9999;

/// A piece on the board. Cells are numbered line by line from the top left.
struct CellValue {
    int id = 0;
    ConveyorType cT = ConveyorType::None;

    friend bool operator==(CellValue, CellValue) = default;
};

struct OrderValue {
    int id = 0;
    int count = 0;

    friend bool operator==(OrderValue, OrderValue) = default;
};

/// One level: its numbers and its pieces. The field names are those of the stored form.
struct Level {
    explicit Level(int id) : ID(id) {}

    /// True until a designer gives it a piece or a number.
    bool IsBlank() const { return *this == Level(ID); }

    int ID;
    /// How many colours of bag there are.
    int CountTypesItems = 0;
    /// Passengers to serve.
    int WinsCount = 0;
    /// Seconds that a bag takes to ride one cell.
    float SpeedMove = 0;
    float TimeBetweenBagCreation = 0;
    float TimerBetweenPassengers = 0;
    /// How many colours of passenger there are.
    int PassengersCountClicker = 0;
    /// Edited and stored, but not read by play. Nor is `orders`.
    int PassengersMaxCountClicker = 0;
    std::vector<OrderValue> orders;
    std::vector<CellValue> cells;
    /// The k-th entry sends its bags to the k-th exit.
    std::vector<int> portalInId;
    std::vector<int> portalOutId;

    friend bool operator==(const Level&, const Level&) = default;
};

} // namespace carousel
