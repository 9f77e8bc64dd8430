/*
 * Builds the level editor's settings card and the toolbar beneath it, and joins both to a
 * `CreateMenu`. The controls are made first, because the menu takes them in its constructor; the
 * listeners that open and close it come last, because they need the menu. The layout is told which
 * tools belong to editing and which to playing.
 */
#include "app/look/Widgets.h"
#include "app/scenes/Areas.h"
#include "editor/CreateMenu.h"

namespace carousel {
namespace {

// Rows are placed from the top down, relative to the card's centre.
constexpr float kFirstRowY = 162;
constexpr float kRowPitch = 53;

// The most that the steppers reach. A level that has more is shown as it is.
constexpr float kLastLevel = 99;
constexpr float kMostPassengers = 50;
constexpr float kSlowestCellSeconds = 5;
constexpr float kLongestIntervalSeconds = 10;

/// In the room that the boosts leave while editing.
Button& AddEditingTool(Node& toolbar, const std::string& label, std::string_view icon, float x,
                       ModeLayout& layout) {
    // Two tools 116 wide at x = -62 and x = 62 cover -120 to -4 and 4 to 120, so 8 units stay free
    // between them.
    const auto [button, face] = AddButton(toolbar, label, {x, 0}, {116, 44}, Tint::kBlue);
    AddPicture(face, icon, {-35, 0});
    AddLabel(face, label, {14, 0}, {70, 24}, {16, kWhite});
    layout.ShowOnlyWhileEditing(button.GetNode());
    return button;
}

// One button serves both modes and stays visible in both. Its two icons lie in the same place, and
// the layout shows the one for the current mode: play while editing, the pencil while playing.
Button& AddPlayButton(Node& toolbar, ModeLayout& layout) {
    const auto [button, face] = AddButton(toolbar, "Play", {152, 0}, kTouchSize, Tint::kGreen);
    layout.ShowOnlyWhileEditing(AddPicture(face, "icons/play").GetNode());
    layout.ShowOnlyWhilePlaying(AddPicture(face, "icons/pencil").GetNode());
    return button;
}

} // namespace

void BuildEditorPanel(Node& canvas, ModeLayout& layout) {
    Node& popup = AddLayer(canvas, "CreateMenu", Layer::EditorPanel);
    const Popup::Frame frame = AddCard(popup, "Level settings", {348, 510}).frame;
    // After the backdrop, so that it stays within reach while the panel is open.
    Node& toolbar = AddNode(popup, "Toolbar", {-0.5f, -296});

    // One pitch above the first row, because the lambda moves down before it builds: the first
    // call gives 215 - 53 = 162, and the eighth 162 - 7 * 53 = -209.
    float y = kFirstRowY + kRowPitch;
    // It changes `y` through the reference, so the order of the calls is the order of the rows.
    const auto stepper = [&](const char* label, float max, float step = 1) -> CountClicker& {
        y -= kRowPitch;
        return BuildStepper(frame.body, label, {0, y}, {0, max, 0, step});
    };
    // The colour rows end at the number of colours in the settings, so `GameSettings` must be
    // bound before this runs.
    const auto colours =
        static_cast<float>(canvas.GetScene().GetContainer().Get<GameSettings>().ColourCount());

    // Members of a braced list are initialised in the order written, which the steppers rely on
    // for their rows. Moving a field here or in `Parts` moves its row on the card.
    const CreateMenu::Parts parts{
        .saveButton = AddEditingTool(toolbar, "Save", "icons/save", -62, layout),
        .copyLevels = AddEditingTool(toolbar, "Copy all", "icons/copy", 62, layout),
        .playButton = AddPlayButton(toolbar, layout),
        .countClicker = stepper("Level (the first is 0)", kLastLevel),
        .bagsCountClicker = stepper("Bag colours", colours),
        .passengersCountClicker = stepper("Passenger colours", colours),
        .passengersMaxCountClicker = stepper("Most passengers (unused)", colours),
        .winsCountClicker = stepper("Passengers to serve", kMostPassengers),
        .speedMove = stepper("Seconds per cell", kSlowestCellSeconds, 0.1f),
        .timeBetweenBagCreation = stepper("Seconds per bag", kLongestIntervalSeconds, 0.1f),
        .timerBetweenPassengers = stepper("Seconds per passenger", kLongestIntervalSeconds, 0.1f),
        .openButton = AddIconButton(toolbar, "Open", "icons/sliders", {-152, 0}, Tint::kAmber)};
    Button& closeButton = AddCloseButton(frame.body);
    CreateMenu& menu = popup.Add<CreateMenu>(frame, parts);

    const auto close = [&menu] { menu.Close(false); };
    closeButton.AddListener(close);
    parts.playButton.AddListener(close);
    // While the panel is open, another tap does nothing; this button does not close it.
    parts.openButton.AddListener([&menu] {
        if (!menu.IsOpen())
            menu.Open(false);
    });
}

} // namespace carousel
