#pragma once

#include "core/popups/Popup.h"

namespace carousel {

/// A notice for the designer that something has run out. The scene wires its two buttons.
class OuchPopup final : public Popup {
public:
    OuchPopup(Node& node, Frame frame) : Popup(node, frame) {}

    /// While editing, 0 opens the notice and anything else closes it. In play nothing happens.
    void CheckOpen(int value);

    void RestartGame() { Close(false); }
    void Reward() { Close(false); }

private:
    MData& mData = Inject<MData>();
};

} // namespace carousel
