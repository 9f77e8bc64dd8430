#pragma once

#include "core/pools/MPool.h"
#include "gameplay/board/PiecePicker.h"

namespace carousel {

/// The piece picker: one button for every kind of piece, and one for none.
class BuildCellPopup final : public PiecePicker {
public:
    /// `content` lays the buttons out.
    BuildCellPopup(Node& node, Frame frame, Node& content)
        : PiecePicker(node, frame), content(content) {}

    /// The picker closes after it has run the action.
    void PressItem(std::function<void(ConveyorType)> action) override {
        pressItem = std::move(action);
    }

private:
    void Start() override;
    void Choose(ConveyorType type);

    MPool& mPool = Inject<MPool>();
    Node& content;
    std::function<void(ConveyorType)> pressItem;
};

} // namespace carousel
