#pragma once

#include "core/popups/Popup.h"

namespace carousel {

/// The popup that a cell opens when it is tapped while editing. The editor provides it.
class PiecePicker : public Popup {
public:
    /// Says what the next choice does.
    virtual void PressItem(std::function<void(ConveyorType)> pressItem) = 0;

protected:
    using Popup::Popup;
};

} // namespace carousel
