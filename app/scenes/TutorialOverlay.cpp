/*
 * Builds the tutorial's layer: four dark bands, a frame in the target, a message, a hand and a
 * clear tap catcher. One TutorMask gets references to them, and the Tutorial gets the mask. The
 * canvas must already hold nodes named Hud and Inventory, since both are looked up and
 * dereferenced here.
 */
#include "app/look/Widgets.h"
#include "app/scenes/Areas.h"
#include "ui/tutorial/Tutorial.h"

namespace carousel {
namespace {

/// A band along one edge of the screen, which grows inwards.
Image& AddBand(Node& screen, Vec2 anchorMin, Vec2 anchorMax) {
    Node& band = screen.AddChild("Band").SetAnchors(anchorMin, anchorMax);
    // The pivot is the middle of the edge, so the band at the top, from (0, 1) to (1, 1), gets
    // (0.5, 1), and a change of height moves only its lower side.
    band.SetPivot(Lerp(anchorMin, anchorMax, 0.5f));
    return band.Add<Image>(nullptr, kBlack.WithAlpha(0.45f));
}

} // namespace

void BuildTutorialOverlay(Node& canvas) {
    Node& screen = AddLayer(canvas, "Tutorial", Layer::Tutorial);

    Image& up = AddBand(screen, {0, 1}, {1, 1});
    Image& bottom = AddBand(screen, {0, 0}, {1, 0});
    Image& left = AddBand(screen, {0, 0}, {0, 1});
    Image& right = AddBand(screen, {1, 0}, {1, 1});

    Node& target = AddNode(screen, "Target");
    // Stretched to the target, so it follows the target's size and stays 8 units larger each way.
    AddPicture(target, "ui/frame").GetNode().Stretch().SetSizeDelta({8, 8});

    Node& message = AddPanel(screen, "ui/panel", {}, {324, 70}).GetNode();
    Text& text =
        AddLabel(message, "", {0, 1}, {290, 56}, {.size = 18, .color = Tint::kInk, .wrap = true});
    Image& hand = AddPicture(screen, "ui/hand");
    // A position given to the hand places this point of the drawing, near its top, instead of its
    // centre.
    hand.GetNode().SetPivot({18.0f / 48, 54.0f / 56});

    Image& catcher = AddBackdrop(screen, kWhite.WithAlpha(0));
    SpecialButton& catcherButton = catcher.GetNode().Add<SpecialButton>();
    // The button sits on the catcher, but the node it is given to scale is the message.
    catcherButton.ScaleTarget = &message;

    TutorMask& mask =
        screen.Add<TutorMask>(TutorMask::Parts{.targetCenter = target,
                                               .upImage = up,
                                               .bottomImage = bottom,
                                               .leftImage = left,
                                               .rightImage = right,
                                               .screen = screen,
                                               .message = message,
                                               .text = text,
                                               .handImage = hand,
                                               .hud = *canvas.Find("Hud"),
                                               .testTarget = *canvas.Find("Inventory"),
                                               .backCloseButton = catcherButton,
                                               .backCloseImage = catcher});
    screen.Add<Tutorial>(mask);
}

} // namespace carousel
