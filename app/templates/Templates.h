#pragma once

#include "core/levels/ConveyorType.h"
#include "engine/scene/TemplateLibrary.h"

namespace carousel {

/// Every template that the pool table names.
TemplateLibrary MakeTemplates();

// Each fills in a bare node.
void BuildPiece(Node& node, ConveyorType type);
void BuildPassenger(Node& node);
void BuildPieceButton(Node& node);
void BuildColourButton(Node& node);

} // namespace carousel
