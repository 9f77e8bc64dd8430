#pragma once

#include "core/pools/MPool.h"
#include "engine/time/Tweener.h"

#include <map>

namespace carousel {

class TragetParticle;

enum class ParticleType { None, Money };

/// Flies a pooled particle from anywhere to the target of its kind. Neither the pause nor the
/// game's speed touches a flight.
class MEffects {
public:
    static constexpr const char* kParticlePool = "ParticleItem";

    MEffects(MPool& mPool, Tweener& tweener) : mPool(mPool), tweener(tweener) {}

    /// `finAction`, which may be empty, runs when the particle has landed and is back in its pool.
    void StartFlyParticle(ParticleType particleType, Vec2 startPos, float duration,
                          std::function<void()> finAction);

    void AddTarget(ParticleType particleType, TragetParticle& tragetParticle);

    /// Where the first target that is switched on stands, or the origin when none is. Throws for a
    /// kind that has no target at all.
    Vec2 GetTargetPosition(ParticleType particleType) const;

private:
    MPool& mPool;
    Tweener& tweener;
    std::map<ParticleType, std::vector<Ref<TragetParticle>>> targets;
};

} // namespace carousel
