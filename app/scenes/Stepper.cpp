/*
 * Builds one row with a label, a number, two buttons and a slider, and hands the controls to a
 * CountClicker on the row, which the caller gets back.
 */
#include "app/look/Widgets.h"
#include "app/scenes/Areas.h"

namespace carousel {
namespace {

constexpr float kButtonX = 132;
constexpr Vec2 kTrackSize{188, 8};

Slider& AddSlider(Node& row) {
    // It takes the drag from button to button, but only below the label and the number.
    Node& area = AddNode(row, "Slider", {0, -14}, {2 * kButtonX - kTouchSize.x, 32});
    // It has no sprite and no opacity: it lets a drag start anywhere in the 32 units of the area's
    // height, not just on the 8 of the track.
    area.Add<Image>(nullptr, kWhite.WithAlpha(0)).catchesTaps = true;

    Node& track = AddPanel(area, "ui/bar", {0, 3}, kTrackSize, Tint::kMist).GetNode();
    Image& bar = AddPanel(track, "ui/bar", {}, kTrackSize, Tint::kBlue);
    return area.Add<Slider>(bar, &AddPanel(bar.GetNode(), "ui/knob", {}, {22, 22}).GetNode());
}

} // namespace

CountClicker& BuildStepper(Node& parent, const std::string& label, Vec2 position,
                           CountClicker::Range range) {
    Node& row = AddNode(parent, label, position);
    // The label spans -17 ± 86, so -103 to 69, and the number 86 ± 17, so 69 to 103: they meet
    // without overlapping.
    AddLabel(row, label, {-17, 12}, {172, 20}, {13, Tint::kSoftInk, TextAlign::Left});
    const CountClicker::Parts parts{
        .leftButton = AddIconButton(row, "Less", "icons/minus", {-kButtonX, 0}, Tint::kBlue),
        .rightButton = AddIconButton(row, "More", "icons/plus", {kButtonX, 0}, Tint::kBlue),
        .text = AddLabel(row, "", {86, 12}, {34, 22}, {17, Tint::kInk, TextAlign::Right}),
        .slider = AddSlider(row)};
    return row.Add<CountClicker>(parts, range);
}

} // namespace carousel
