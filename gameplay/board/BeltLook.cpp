/*
 * Moves the slats on the belts and shows or hides the rail parts where cells meet. One `phase`
 * serves all cells, which keeps the slats in step from belt to belt. Slats move in every late
 * update unless the game is paused, while rails are fitted only after some cell has announced a
 * piece.
 */
#include "gameplay/board/BeltLook.h"

namespace carousel {
namespace {

/// Slats that moved any faster would seem to stand still or to run backwards.
constexpr float kShortestCellSeconds = 0.25f;

} // namespace

void BeltLook::Start() {
    for (Cell* cell : board.Cells())
        cell->InitItemCommand.Subscribe(lifetime, [this](Cell&) { piecesChanged = true; });

    EveryFrame(FramePhase::LateUpdate, [this] {
        MoveSlats();
        // However many pieces arrive between two late updates, they cost one fitting.
        if (std::exchange(piecesChanged, false))
            FitRails();
    });
}

void BeltLook::MoveSlats() {
    if (!mGame.Pause.Value()) {
        const float cellSeconds = std::max(mData.GetCurrentLevel().SpeedMove, kShortestCellSeconds);
        const float cells = clock.DeltaTime() * mGame.TimeScale.Value() / cellSeconds;
        // Counted in slats, and only the fraction is kept: 0.98 plus 0.04 wraps to 0.02, which
        // looks the same because one slat is like the next.
        phase = std::fmod(phase + cells * kSlatsPerCell, 1.0f);
    }
    for (const Cell* cell : board.Cells()) {
        if (LineRenderer* line = cell->GetLineRenderer())
            line->spriteStart = (1 - phase) * kSlatInSprite;
    }
}

void BeltLook::FitRails() {
    for (const Cell* cell : board.Cells()) {
        if (cell->Item())
            FitJoint(*cell);
        if (cell->Shape().kind == PieceKind::Switch)
            FitLaneEnds(*cell);
    }
}

void BeltLook::FitJoint(const Cell& cell) {
    const Vec2 out = cell.Shape().out;
    const Cell* next = board.Routing().Neighbour(cell, out);
    if (Node* joint = cell.Item()->GetNode().Find(kJointName)) {
        // The joint shows only where the belt runs into a line at a right angle: (1, 0) into (0,
        // 1) gives 0, while a line that goes straight on gives 1 and hides it.
        joint->SetActive(next && next->Shape().kind == PieceKind::Line &&
                         Dot(next->Shape().out, out) == 0);
    }
}

void BeltLook::FitLaneEnds(const Cell& cell) {
    const PieceShape& shape = cell.Shape();
    const Vec2 lanes[] = {{}, shape.TowardsSecondCell()};
    for (int lane = 0; lane < 2; ++lane) {
        // Looks back against the direction of travel: with `in` as (1, 0) and the second cell
        // towards (0, 1), the lanes look at (-1, 0) and (-1, 1).
        const Cell* feeder = board.Routing().Neighbour(cell, lanes[lane] - shape.in);
        // A neighbour that does not flow into the lane leaves the lane's end showing.
        const bool fed = feeder && feeder->Shape().out == shape.in;
        cell.Item()->GetNode().Find(kLaneEndNames[lane])->SetActive(!fed);
    }
}

} // namespace carousel
