#pragma once

#include "ads/MAds.h"
#include "core/MGame.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/input/Button.h"

namespace carousel {

/// The base of the two boosts: a button that costs money, or an advert when the money is short.
class Boost : public Component {
public:
    struct Parts {
        Button& button;
        /// Shows the coin or the advert.
        Image& iconAds;
        Text& priceText;
    };

    static constexpr int price = MGame::PriceLowTimeBoost;

    virtual int GetPrice() const { return price; }
    virtual void ClickButton() = 0;

protected:
    Boost(Node& node, Parts parts) : Component(node), parts(parts) {}

    void Start() override;

    /// Takes the price and runs `activate`; or pauses the game for an advert, and runs it if that
    /// is watched. `activate` must lift the pause.
    void Buy(const std::function<void()>& activate);

    MGame& mGame = Inject<MGame>();

private:
    MData& mData = Inject<MData>();
    MAds& mAds = Inject<MAds>();
    const GameSettings& gameSettings = Inject<GameSettings>();
    Parts parts;
};

} // namespace carousel
