/*
 * Builds the popups for settings, an extra slot, the advert offer and running out. They share one
 * layer, in front of the level's own popups. Each function lays out a card or dialog and passes
 * its controls to the popup component; the notice has its two buttons connected here as well.
 */
#include "app/look/Widgets.h"
#include "app/scenes/Areas.h"
#include "ui/popups/BuySlotPopup.h"
#include "ui/popups/OuchPopup.h"
#include "ui/popups/RemoveAdsPopup.h"
#include "ui/popups/SettingsPopup.h"

namespace carousel {
namespace {

// Draws one complete state of a switch. The sides mirror each other: on puts the knob at 20 and
// the word at -14, off puts them at -20 and 14.
Node& AddSwitchLook(Node& row, bool on) {
    const float side = on ? 1 : -1;
    Node& look =
        AddPanel(row, "ui/pill", {82, 0}, {72, 32}, on ? Tint::kGreen : Tint::kSoftInk).GetNode();
    AddPicture(look, "ui/knob", {20 * side, 0});
    AddLabel(look, on ? "On" : "Off", {-14 * side, 0}, {34, 24}, {14, kWhite});
    return look;
}

/// The whole row takes the tap.
Toggle& AddToggle(Node& body, const std::string& label, std::string_view icon, float y) {
    Node& row = AddNode(body, label, {0, y}, {256, 52});
    // The tap area is the row's own image, since the switch looks and the icon do not catch taps.
    row.Add<Image>(&SpriteNamed(body, "ui/pill"), Tint::kMist.WithAlpha(0.6f)).catchesTaps = true;
    AddPicture(row, icon, {-102, 0}, Tint::kBlue);
    AddLabel(row, label, {-22, 0}, {116, 30}, {19, Tint::kInk, TextAlign::Left});
    // Both looks lie in the same place, and `Toggle` gets them as its on and off states, in that
    // order.
    return row.Add<Toggle>(AddSwitchLook(row, true), AddSwitchLook(row, false));
}

void BuildSettings(Node& canvas) {
    Node& popup = AddLayer(canvas, "SettingsPopup", Layer::MenuPopups);
    const Popup::Frame frame = AddCard(popup, "Settings", {300, 276}).frame;
    // The rows are 60 apart and 52 high, which leaves gaps of 8. The lowest ends at -82 - 26 =
    // -108, 30 above the card's edge at -138.
    popup.Add<SettingsPopup>(
        frame, SettingsPopup::Parts{
                   .soundToggle = AddToggle(frame.body, "Sound", "icons/sound", 38),
                   .musicToggle = AddToggle(frame.body, "Music", "icons/music", -22),
                   .vibrationToggle = AddToggle(frame.body, "Vibration", "icons/vibration", -82),
                   .closeButton = AddCloseButton(frame.body)});
}

void BuildBuySlot(Node& canvas) {
    Node& popup = AddLayer(canvas, "BuySlotPopup", Layer::MenuPopups);
    const Popup::Frame frame =
        AddDialog(popup, "Extra slot", "popups/slot", "One more tray for luggage.").frame;
    popup.Add<BuySlotPopup>(
        frame, AddTextButton(frame.body, "Buy", kDialogButtonAt, kDialogButtonSize, Tint::kGreen));
}

void BuildOffer(Node& canvas) {
    Node& popup = AddLayer(canvas, "RemoveAdsPopup", Layer::MenuPopups);
    const Popup::Frame frame =
        AddDialog(popup, "Free gift", "popups/offer", "Watch an advert to claim it.").frame;
    Button& watch =
        AddTextButton(frame.body, "Watch", kDialogButtonAt, kDialogButtonSize, Tint::kGreen);
    // Unlike the extra slot, the offer gets a close button, so it can be turned down.
    popup.Add<RemoveAdsPopup>(frame, watch, AddCloseButton(frame.body));
}

void BuildNotice(Node& canvas) {
    Node& popup = AddLayer(canvas, "OuchPopup", Layer::MenuPopups);
    const Popup::Frame frame =
        AddDialog(popup, "Ouch!", "popups/notice", "You have run out.").frame;

    // Two buttons have to share the row that other dialogs give to one. Centred 65 to either side,
    // they cover 5 to 125 and its mirror image, so 10 units lie between them and 25 remain to each
    // edge of the card.
    constexpr Vec2 kSize{120, 52};
    constexpr Vec2 kAside{65, 0};
    OuchPopup& notice = popup.Add<OuchPopup>(
        frame, AddTextButton(frame.body, "Restart", kDialogButtonAt - kAside, kSize, Tint::kBlue),
        AddTextButton(frame.body, "Reward", kDialogButtonAt + kAside, kSize, Tint::kGreen));
    // The listeners can be added only now, because the component takes the buttons in its
    // constructor. They capture it by reference, so it must live as long as the buttons can be
    // pressed.
    notice.restartButton.AddListener([&notice] { notice.RestartGame(); });
    notice.rewardButton.AddListener([&notice] { notice.Reward(); });
}

} // namespace

void BuildMenuPopups(Node& canvas) {
    BuildSettings(canvas);
    BuildBuySlot(canvas);
    BuildOffer(canvas);
    BuildNotice(canvas);
}

} // namespace carousel
