/*
 * Builds the editor's two pickers, one for a piece and one for a colour with a number of bags.
 * Each is a card with an empty grid that is handed to its popup component. A tap beside the card
 * closes the picker.
 */
#include "app/look/Widgets.h"
#include "app/scenes/Areas.h"
#include "editor/BuildCellPopup.h"
#include "editor/MealSettingsPopup.h"
#include "engine/scene/GridLayout.h"

namespace carousel {
namespace {

Node& AddGrid(Node& body, Vec2 position, Vec2 pitch, int columns) {
    Node& grid = AddNode(body, "Content", position);
    grid.Add<GridLayout>(pitch, columns);
    return grid;
}

// The backdrop already catches taps, so adding a button to it is enough. The card catches its own
// taps, so choosing something inside does not count as outside.
void CloseOnTapOutside(Popup& popup, Popup::Frame frame) {
    frame.background.Add<Button>().AddListener([&popup] { popup.Close(false); });
}

void BuildPiecePicker(Node& canvas) {
    Node& popup = AddLayer(canvas, "BuildCellPopup", Layer::EditorPickers);
    const Popup::Frame frame = AddCard(popup, "Choose a piece", {348, 486}).frame;
    // Five columns of 63 take 315 of the card's 348 units, which leaves 16.5 at each side.
    Node& grid = AddGrid(frame.body, {0, -21}, {63, 67}, 5);
    CloseOnTapOutside(popup.Add<BuildCellPopup>(frame, grid), frame);
}

void BuildColourPicker(Node& canvas) {
    Node& popup = AddLayer(canvas, "MealSettingsPopup", Layer::EditorPickers);
    const Popup::Frame frame = AddCard(popup, "Choose a colour", {348, 360}).frame;
    // Four columns of 72 take 288 units and leave 30 at each side. The grid sits above the centre
    // to make room for the stepper.
    Node& grid = AddGrid(frame.body, {0, 12}, {72, 68}, 4);
    CountClicker& count = BuildStepper(frame.body, "Number of bags", {0, -130}, {});
    CloseOnTapOutside(popup.Add<MealSettingsPopup>(frame, grid, count), frame);
}

} // namespace

void BuildEditorPickers(Node& canvas) {
    BuildPiecePicker(canvas);
    BuildColourPicker(canvas);
}

} // namespace carousel
