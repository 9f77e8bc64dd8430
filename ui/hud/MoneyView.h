/*
 * Passes the saved money to the counting number it inherits.
 */
#pragma once

#include "core/data/MData.h"
#include "ui/hud/IntReactView.h"

namespace carousel {

/// Shows the player's money.
class MoneyView final : public IntReactView {
public:
    using IntReactView::IntReactView;

private:
    void Start() override {
        // The base comes first, so the text already follows the number when a target arrives.
        IntReactView::Start();
        mData.Money.Subscribe(lifetime, [this](int money) { UpdateValue(money); });
    }

    MData& mData = Inject<MData>();
};

} // namespace carousel
