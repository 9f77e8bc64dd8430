#include "app/installers/SceneInstaller.h"
#include "app/scenes/Areas.h"
#include "app/scenes/Scenes.h"
#include "engine/scene/Scene.h"

namespace carousel {

// Components start in the order in which they are built here; layers decide how they are drawn.
void BuildBootScene(Node& canvas) {
    ModeLayout& layout = canvas.Add<ModeLayout>();
    BuildAdvertScreen(canvas);

    // Popups come first, because a level without passengers is won the moment that it is loaded.
    BuildLevelPopups(canvas);
    BuildMenuPopups(canvas);
    BuildEditorPanel(canvas, layout);

    Orders& orders = BuildHall(canvas, BuildHud(canvas, layout));
    Inventory& inventory = BuildStorageStrip(canvas, orders, layout);
    SceneInstaller(canvas.GetScene().GetContainer(), inventory, orders).InstallBindings();
    BuildBoardArea(canvas, layout);

    // A lesson would cover the cells that a designer must reach, and use up the player's tutorial.
    if (ProjectConstants::Instance().GameState())
        BuildTutorialOverlay(canvas);
    else
        BuildEditorPickers(canvas);
}

} // namespace carousel
