#pragma once

#include "core/pools/MPool.h"
#include "core/popups/Popup.h"
#include "editor/CountClicker.h"

namespace carousel {

/// The colour picker: it reports a bag colour, or none, together with a count.
class MealSettingsPopup final : public Popup {
public:
    /// `content`, inside the body, lays the entries out.
    MealSettingsPopup(Node& node, Frame frame, Node& content, CountClicker& countClicker)
        : Popup(node, frame), content(content), countClicker(countClicker) {}

    void MealImageClick(int id);

    std::function<void(int id, int count)> OnSelect;

private:
    void Start() override;

    const GameSettings& mealSettings = Inject<GameSettings>();
    MPool& mPool = Inject<MPool>();
    Node& content;
    CountClicker& countClicker;
    int count = 0;
};

} // namespace carousel
