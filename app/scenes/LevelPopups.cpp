/*
 * Builds the popups that belong to the course of a level: start, win, lose and the countdown
 * beside a passenger. The first three are dialogs with one main button in the same place, and each
 * hands its frame and controls to its own component. The countdown is a bare badge instead.
 */
#include "app/look/Widgets.h"
#include "app/scenes/Areas.h"
#include "gameplay/popups/LevelPopup.h"
#include "gameplay/popups/LosePopup.h"
#include "gameplay/popups/TimerViewPopup.h"
#include "gameplay/popups/WinPopup.h"

namespace carousel {
namespace {

Button& AddMainButton(const Card& card, const std::string& label, Color tint) {
    return AddTextButton(card.frame.body, label, kDialogButtonAt, kDialogButtonSize, tint);
}

void BuildStartPopup(Node& canvas) {
    Node& popup = AddLayer(canvas, "LevelPopup", Layer::StartPopup);
    // The title is left empty, and its label goes to `LevelPopup` to be filled in.
    const Card card =
        AddDialog(popup, "", "popups/start", "Serve every passenger before the belt backs up.");
    popup.Add<LevelPopup>(card.frame, card.title, AddMainButton(card, "Start", Tint::kGreen));
}

void BuildWinPopup(Node& canvas) {
    Node& popup = AddLayer(canvas, "WinPopup", Layer::WinPopup);
    // The message is empty because the reward pill takes its place, at `kDialogMessageAt`.
    const Card card = AddDialog(popup, "Well done!", "popups/win", "");

    Node& reward =
        AddPanel(card.frame.body, "ui/pill", kDialogMessageAt, {116, 40}, Tint::kMist).GetNode();
    AddPicture(reward, "ui/coin", {-32, 0});
    AddLabel(reward, "+", {-4, 0}, {16, 32}, {24, Tint::kInk});
    // Left-aligned so that the number stays next to the plus sign however many digits it has: the
    // plus label ends at -4 + 8 = 4, and this one begins at 28 - 24 = 4.
    Text& amount = AddLabel(reward, "", {28, 0}, {48, 32}, {24, Tint::kInk, TextAlign::Left});
    popup.Add<WinPopup>(card.frame, AddMainButton(card, "Next", Tint::kGreen), amount);
}

void BuildLosePopup(Node& canvas) {
    Node& popup = AddLayer(canvas, "LosePopup", Layer::LosePopup);
    const Card card =
        AddDialog(popup, "Belt jammed!", "popups/lose", "There was no room left for the next bag.");
    popup.Add<LosePopup>(card.frame, AddMainButton(card, "Try again", Tint::kBlue));
}

/// Beside the passenger and with no backdrop: tapping bags is how the player saves the level.
void BuildCountdown(Node& canvas) {
    Node& popup = AddLayer(canvas, "TimerViewPopup", Layer::Countdown);
    Node& badge = AddPicture(popup, "ui/countdown", {136, 232}).GetNode();
    Text& number = AddLabel(badge, "", {0, -2}, {40, 40}, {32, Tint::kRed});
    // A frame needs a background, so it gets an empty node. Without an image that catches taps, it
    // leaves the bags behind it within reach.
    popup.Add<TimerViewPopup>(Popup::Frame{badge, popup.AddChild("Backdrop")}, number,
                              HapticPreset::Warning);
}

} // namespace

void BuildLevelPopups(Node& canvas) {
    BuildStartPopup(canvas);
    BuildWinPopup(canvas);
    BuildLosePopup(canvas);
    BuildCountdown(canvas);
}

} // namespace carousel
