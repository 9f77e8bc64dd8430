#pragma once

#include "core/popups/MPopup.h"
#include "engine/graphics/Image.h"

namespace carousel {

/// Where bags enter the board, on every start piece. Each bag tick that finds the spot free asks
/// the board for a bag; one that finds it taken starts the countdown to losing the level.
class DropoffItem final : public Component {
public:
    struct Parts {
        Image& ItemImage;
        const Sprite& greenSprite;
        const Sprite& redSprite;
        Image& lightImage;
    };

    DropoffItem(Node& node, Parts parts) : Component(node), parts(parts) {}

    void CreateMeatItemTik();
    /// Does nothing while a countdown is running or has run out.
    void StartLoseTimer();
    void StopLoseTimer();
    /// Ends the source's tasks where they stand.
    static void Dispose(CancellationSource& cancellation) { cancellation.Clear(); }

    /// False makes the point ignore ticks.
    bool Active = true;

private:
    void Start() override;
    /// A point whose piece has left the board must not lose a level.
    void OnDisable() override { StopLoseTimer(); }

    bool IsSpotTaken() const;
    void OnPause(bool paused);
    Task CountDown();
    Task RedLight();
    void ShowAlarm(bool red);

    MPopup& mPopup = Inject<MPopup>();
    MGame& mGame = Inject<MGame>();
    MData& mData = Inject<MData>();
    Parts parts;
    bool startLoseTimer = false;
    CancellationSource timeLoseCansellationSourse;
};

} // namespace carousel
