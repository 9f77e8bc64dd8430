/*
 * Puts the cell grid and the game board on one node, which moves down by 25 while editing. The
 * bags get a separate layer, in front of the HUD.
 */
#include "app/look/Widgets.h"
#include "app/scenes/Areas.h"
#include "gameplay/board/BeltLook.h"

namespace carousel {

void BuildBoardArea(Node& canvas, ModeLayout& layout) {
    Node& board = AddNode(canvas, "GameBoard", {0, -16}).SetLocalDepth(DepthOf(Layer::Board));
    layout.ShiftWhileEditing(board, {0, -25});

    GridLayout& grid = board.Add<GridLayout>(Uniform(kCellSize), kBoardColumns);
    board.Add<BeltLook>(board.Add<GameBoard>(grid, AddLayer(canvas, "Bags", Layer::Bags)));
}

} // namespace carousel
