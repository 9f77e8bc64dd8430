#pragma once

#include "engine/graphics/Text.h"
#include "engine/reactive/ReactiveProperty.h"

namespace carousel {

/// A number that counts to each new value in a few quick steps. Counts may overlap; each adds its
/// own steps, and whichever ends puts the number on the latest target.
class IntReactView : public Component {
public:
    IntReactView(Node& node, Text& text) : Component(node), text(text) {}

    virtual void SetTextValue(int shown) { text.text = std::to_string(shown); }
    virtual void UpdateValue(int target);

protected:
    void Start() override;
    virtual Task StartAnimationValue(int increments);

    Text& text;

private:
    static constexpr int numberIncrements = 10;

    int finValue = 0;
    ReactiveProperty<int> value;
};

} // namespace carousel
