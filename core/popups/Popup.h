#pragma once

#include "core/MGame.h"
#include "core/feedback/MSound.h"
#include "engine/scene/Node.h"

namespace carousel {

class MPopup;

/// The base of every dialog. It registers and hides itself when it starts; its own node stays
/// active, and only the body and the backdrop come and go.
class Popup : public Component {
public:
    struct Frame {
        /// The panel that scales in and out.
        Node& body;
        Node& background;
    };

    virtual void Open(bool pauseOn);
    void Close(bool pauseOff);

    /// From `Open` until `Close`: a popup that is scaling out no longer counts.
    bool IsOpen() const { return open; }

protected:
    Popup(Node& node, Frame frame);

    void Start() override;

    MGame& mGame = Inject<MGame>();
    Node& body;

private:
    void SetOpen(bool value);
    void Hide();

    MPopup& mPopup;
    MSound& mSound = Inject<MSound>();
    Tweener& tweener = Inject<Tweener>();
    Node& background;
    bool open = false;
};

} // namespace carousel
