#pragma once

#include "ui/boosts/Boost.h"

namespace carousel {

/// Empties the storage strip. Every tap pays, also while the strip is still being swept.
class ClearBoost final : public Boost {
public:
    ClearBoost(Node& node, Parts parts) : Boost(node, parts) {}

    void ClickButton() override {
        Buy([this] { ActivateBoost(); });
    }

    void ActivateBoost() {
        mGame.ClearInventoryCommand.Execute();
        mGame.Pause.Set(false);
    }
};

} // namespace carousel
