/*
 * Fills the canvas with a backdrop, a logo, a title and a progress bar, and gives the
 * ScenePreloader that bar as a Slider without a knob.
 */
#include "app/ScenePreloader.h"
#include "app/look/Widgets.h"
#include "app/scenes/Scenes.h"

namespace carousel {

void BuildPreloaderScene(Node& canvas) {
    AddBackdrop(canvas, Tint::kSky);
    AddPicture(canvas, "hall/logo", {0, 80});
    AddLabel(canvas, "Carousel", {0, -32}, {320, 60}, {48, Tint::kInk});

    Node& track = AddPanel(canvas, "ui/bar", {0, -100}, {220, 16}).GetNode();
    Image& bar = AddPanel(track, "ui/bar", {}, {214, 10}, Tint::kBlue);
    canvas.AddChild("Preloader").Add<ScenePreloader>(track.Add<Slider>(bar, nullptr));
}

} // namespace carousel
