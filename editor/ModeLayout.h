#pragma once

#include "core/data/MData.h"
#include "engine/scene/Node.h"

namespace carousel {

/// Rearranges the screen as the designer goes between editing and play-testing. Editing shows all
/// nine lines at full size, and needs the room of the storage strip and the boosts for that.
class ModeLayout final : public Component {
public:
    using Component::Component;

    void ShiftWhileEditing(Node& shifted, Vec2 offset);
    void ShowOnlyWhileEditing(Node& shown) { ShowOnlyWhile(false, shown); }
    void ShowOnlyWhilePlaying(Node& shown) { ShowOnlyWhile(true, shown); }

private:
    void ShowOnlyWhile(bool gameState, Node& shown);

    MData& mData = Inject<MData>();
};

} // namespace carousel
