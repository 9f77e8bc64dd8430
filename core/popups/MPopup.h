#pragma once

#include "core/popups/Popup.h"

namespace carousel {

/// The registry through which popups are opened by class.
class MPopup {
public:
    void InitializePopup(Popup& popup) { popups.emplace_back(popup); }

    /// Opens and returns the first registered popup that is a T. Null when there is none.
    template <class T>
    T* Open(bool pauseOn) {
        for (const Ref<Popup>& popup : popups) {
            if (T* match = dynamic_cast<T*>(popup.Get())) {
                match->Open(pauseOn);
                return match;
            }
        }
        LogError("Not open popup");
        return nullptr;
    }

private:
    std::vector<Ref<Popup>> popups;
};

} // namespace carousel
