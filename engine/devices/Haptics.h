/*
 * An interface that plays one of a fixed set of haptic presets.
 */
#pragma once

namespace carousel {

// The values count up from 0 in this order, and `None` lies outside that run, so it cannot serve
// as an array index.
enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None = -1,
};

class Haptics {
public:
    virtual ~Haptics() = default;

    virtual void Play(HapticPreset preset) = 0;
};

} // namespace carousel
