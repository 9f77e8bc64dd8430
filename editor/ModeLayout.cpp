/*
 * Moves or hides nodes as `GameState` changes.
 */
#include "editor/ModeLayout.h"

namespace carousel {

void ModeLayout::ShiftWhileEditing(Node& shifted, Vec2 offset) {
    // The usual position is captured once, at this call, so repeated switches do not add up the
    // offset. Call it while the node is in its playing position.
    mData.GameState.Subscribe(lifetime,
                              [&shifted, usual = shifted.AnchoredPosition(), offset](bool playing) {
                                  shifted.SetAnchoredPosition(playing ? usual : usual + offset);
                              });
}

void ModeLayout::ShowOnlyWhile(bool gameState, Node& shown) {
    mData.GameState.Subscribe(
        lifetime, [&shown, gameState](bool playing) { shown.SetActive(playing == gameState); });
}

} // namespace carousel
