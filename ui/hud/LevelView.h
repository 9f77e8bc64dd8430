#pragma once

#include "core/data/MData.h"
#include "ui/hud/IntReactView.h"

namespace carousel {

/// Shows the number of the current level, counted from 1.
class LevelView final : public IntReactView {
public:
    using IntReactView::IntReactView;

    void SetTextValue(int shown) override { text.text = "Level " + std::to_string(shown); }

private:
    void Start() override {
        IntReactView::Start();
        mData.CurrentLevel.Subscribe(lifetime, [this](int level) { UpdateValue(level + 1); });
    }

    MData& mData = Inject<MData>();
};

} // namespace carousel
