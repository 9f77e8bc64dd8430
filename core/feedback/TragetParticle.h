#pragma once

#include "core/feedback/MEffects.h"

namespace carousel {

/// Marks its node as the place that particles of one kind fly to.
class TragetParticle final : public Component {
public:
    TragetParticle(Node& node, ParticleType particleType)
        : Component(node), particleType(particleType) {}

private:
    void Start() override { mEffect.AddTarget(particleType, *this); }

    MEffects& mEffect = Inject<MEffects>();
    ParticleType particleType;
};

} // namespace carousel
