#pragma once

#include "core/popups/Popup.h"
#include "editor/CountClicker.h"

namespace carousel {

/// The designer's panel. It picks the level, writes every change of its numbers straight into it,
/// and saves, exports and play-tests. In the game's own build it takes itself out of the scene.
class CreateMenu final : public Popup {
public:
    struct Parts {
        Button& saveButton;
        Button& copyLevels;
        Button& playButton;
        /// The level's number.
        CountClicker& countClicker;
        CountClicker& bagsCountClicker;
        CountClicker& passengersCountClicker;
        CountClicker& passengersMaxCountClicker;
        CountClicker& winsCountClicker;
        CountClicker& speedMove;
        CountClicker& timeBetweenBagCreation;
        CountClicker& timerBetweenPassengers;
        Button& openButton;
    };

    CreateMenu(Node& node, Frame frame, Parts parts) : Popup(node, frame), parts(parts) {}

    /// Shows the current level's numbers in the steppers.
    void LoadLevel();

private:
    void Start() override;
    void BindButtons();
    void BindSteppers();
    void Bind(CountClicker& stepper, int Level::*field);
    void Bind(CountClicker& stepper, float Level::*field);

    MData& mData = Inject<MData>();
    const GameSettings& gameSettings = Inject<GameSettings>();
    Parts parts;
};

} // namespace carousel
