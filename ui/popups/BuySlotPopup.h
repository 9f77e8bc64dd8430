#pragma once

#include "core/popups/Popup.h"
#include "engine/input/Button.h"

namespace carousel {

/// Adds one to the saved count of bought slots, free of charge.
class BuySlotPopup final : public Popup {
public:
    BuySlotPopup(Node& node, Frame frame, Button& buyButton)
        : Popup(node, frame), buyButton(buyButton) {}

private:
    void Start() override;

    MData& mData = Inject<MData>();
    Button& buyButton;
};

} // namespace carousel
