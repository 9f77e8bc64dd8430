/*
 * Works out a bag's next cell from the shape of the piece it is on, the state of a switch or the
 * pairing of teleports. Each cell reports its piece changes here, which keeps the two teleport
 * lists current. The grid is held by reference and must outlive this object.
 */
#include "gameplay/board/PathConveyor.h"

#include "gameplay/board/Switcher.h"

namespace carousel {
namespace {

/// Each line stands a little in front of the one above it.
constexpr float kLineDepth = -0.01f;

// Accepts null, so a neighbour beyond the edge can be passed straight in.
bool IsSwitchSpanning(const Cell* cell, Vec2 towardsSecondCell) {
    return cell && cell->Shape().kind == PieceKind::Switch &&
           cell->Shape().TowardsSecondCell() == towardsSecondCell;
}

// A cell that is already listed keeps its place, since the index is what pairs an entry with an
// exit.
void SetListed(std::vector<Cell*>& list, Cell& cell, bool listed) {
    if (!listed)
        std::erase(list, &cell);
    else if (std::ranges::find(list, &cell) == list.end())
        list.push_back(&cell);
}

} // namespace

PathConveyor::PathConveyor(const CellGrid& cells2d) : cells2d(cells2d) {
    for (int line = 0; line < std::ssize(cells2d); ++line) {
        for (int column = 0; column < std::ssize(cells2d[line]); ++column) {
            Cell& cell = *cells2d[line][column];
            cell.SetPosition({column, line});
            cell.InitItemCommand.Subscribe(disposables,
                                           [this](Cell& changed) { InitItemCommand(changed); });
            Node& node = cell.GetNode();
            node.SetLocalDepth(node.LocalDepth() + kLineDepth * static_cast<float>(line));
        }
    }
}

Cell* PathConveyor::GetNextCell(const Cell& cell) const {
    Cell* next = WayOut(cell);
    if (!next)
        return nullptr;

    // A bag that would enter a switch's second cell from outside is taken into the switch.
    for (const Vec2 span : {kRight, kUp}) {
        // Take an upward switch in column 2 that also covers column 3. A bag coming up column 3 is
        // redirected to column 2, where the switch piece is. The switch itself is exempt, or its
        // own bag, sent to column 3, would come straight back to it.
        Cell* beside = Neighbour(*next, -span);
        if (!IsSwitchSpanning(&cell, span) && IsSwitchSpanning(beside, span))
            next = beside;
    }
    return next;
}

Cell* PathConveyor::Neighbour(const Cell& cell, Vec2 direction) const {
    const int line = cell.I() - static_cast<int>(direction.y);
    const int column = cell.J() + static_cast<int>(direction.x);
    const bool onBoard =
        line >= 0 && line < std::ssize(cells2d) && column >= 0 && column < std::ssize(cells2d[0]);
    return onBoard ? cells2d[line][column] : nullptr;
}

void PathConveyor::CheckPortal(Cell& cell) {
    SetListed(portalsIn, cell, cell.Shape().kind == PieceKind::TeleportIn);
    SetListed(portalsOut, cell, cell.IsPortalOut());
}

Cell* PathConveyor::WayOut(const Cell& cell) const {
    const PieceShape& shape = cell.Shape();
    if (shape.kind == PieceKind::None)
        return nullptr;
    if (shape.kind == PieceKind::TeleportIn)
        return PairedExit(cell);
    if (shape.kind == PieceKind::Switch && !cell.Item()->GetNode().Get<Switcher>()->State())
        return Neighbour(cell, shape.TowardsSecondCell());
    return Neighbour(cell, shape.out);
}

Cell* PathConveyor::PairedExit(const Cell& entry) const {
    // An unlisted entry gets the index one past the end, which fails the test below. With three
    // entries and two exits, the third entry has index 2 and leads nowhere.
    const auto index = std::ranges::find(portalsIn, &entry) - portalsIn.begin();
    return index < std::min(std::ssize(portalsIn), std::ssize(portalsOut)) ? portalsOut[index]
                                                                           : nullptr;
}

} // namespace carousel
