#pragma once

#include "gameplay/board/GameBoard.h"

namespace carousel {

/// Makes the board's separate pieces look like one running belt: their slats move in step, at the
/// bags' own speed, the rail is opened where one belt runs into the side of another, and it is
/// closed across the lane of a switch that no belt leads into.
class BeltLook final : public Component {
public:
    /// The child of a piece that is shown where it runs into the side of the next.
    static constexpr const char* kJointName = "Joint";
    /// The children of a switch that close its own lane and its second.
    static constexpr const char* kLaneEndNames[] = {"OwnLaneEnd", "SecondLaneEnd"};

    /// The slats repeat every half cell, and four times over the height of their sprite.
    static constexpr float kSlatsPerCell = 2;
    static constexpr float kSlatInSprite = 0.25f;

    /// The board must start first.
    BeltLook(Node& node, const GameBoard& board) : Component(node), board(board) {}

private:
    void Start() override;
    void MoveSlats();
    void FitRails();
    void FitJoint(const Cell& cell);
    void FitLaneEnds(const Cell& cell);

    MGame& mGame = Inject<MGame>();
    MData& mData = Inject<MData>();
    const FrameClock& clock = Inject<FrameClock>();
    const GameBoard& board;
    /// How far the belt has run, as a fraction of one slat.
    float phase = 0;
    bool piecesChanged = true;
};

} // namespace carousel
