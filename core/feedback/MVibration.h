#pragma once

#include "core/data/MData.h"
#include "engine/base/Container.h"
#include "engine/devices/Haptics.h"

namespace carousel {

/// Plays haptic presets while the player's vibration switch is on.
class MVibration final : public Service {
public:
    MVibration(const MData& mData, Haptics& haptics) : mData(mData), haptics(haptics) {}

    void Initialize() override {}
    void Dispose() override {}

    void PlayPreset(HapticPreset vibroType) {
        if (mData.VibrationValue.Value())
            haptics.Play(vibroType);
    }

private:
    const MData& mData;
    Haptics& haptics;
};

} // namespace carousel
