#pragma once

#include "gameplay/board/Cell.h"

namespace carousel {

/// The cells by line and then by column, from the top left.
using CellGrid = std::vector<std::vector<Cell*>>;

/// The board's routing table: it answers which cell a bag goes to next.
class PathConveyor {
public:
    explicit PathConveyor(const CellGrid& cells2d);

    /// Null off the edge, from an empty cell and from an unpaired teleport. It may be an empty
    /// cell.
    Cell* GetNextCell(const Cell& cell) const;

    /// The adjoining cell, or null at the edge.
    Cell* Neighbour(const Cell& cell, Vec2 direction) const;

    void InitItemCommand(Cell& cell) { CheckPortal(cell); }
    /// Brings the teleport lists up to date with the cell's piece.
    void CheckPortal(Cell& cell);
    void Dispose() { disposables.Clear(); }

    /// The k-th entry leads to the k-th exit.
    std::vector<Cell*> portalsIn;
    std::vector<Cell*> portalsOut;

private:
    Cell* WayOut(const Cell& cell) const;
    Cell* PairedExit(const Cell& entry) const;

    const CellGrid& cells2d;
    DisposableGroup disposables;
};

} // namespace carousel
