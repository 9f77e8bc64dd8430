#pragma once

#include "editor/CountClicker.h"
#include "editor/ModeLayout.h"
#include "gameplay/storage/Inventory.h"

namespace carousel {

// The areas of the game's scene, each built by the file of its name. Those that stand elsewhere
// while editing say so to the `ModeLayout`.

void BuildAdvertScreen(Node& canvas);
void BuildLevelPopups(Node& canvas);
void BuildMenuPopups(Node& canvas);
void BuildEditorPickers(Node& canvas);
void BuildEditorPanel(Node& canvas, ModeLayout& layout);
void BuildTutorialOverlay(Node& canvas);

/// Returns the label for the count of served passengers.
Text& BuildHud(Node& canvas, ModeLayout& layout);
Orders& BuildHall(Node& canvas, Text& servedText);
Inventory& BuildStorageStrip(Node& canvas, Orders& orders, ModeLayout& layout);
void BuildBoardArea(Node& canvas, ModeLayout& layout);

/// One row of the editor: a label and a value over a slider, between two buttons.
CountClicker& BuildStepper(Node& parent, const std::string& label, Vec2 position,
                           CountClicker::Range range);

} // namespace carousel
