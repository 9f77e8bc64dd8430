/*
 * Flies pooled particles to registered targets. The target's position is read once at the start,
 * so a flight does not follow a target that moves.
 */
#include "core/feedback/MEffects.h"

#include "core/feedback/TragetParticle.h"

namespace carousel {
namespace {

constexpr float kLandingScale = 0.2f;

} // namespace

void MEffects::StartFlyParticle(ParticleType particleType, Vec2 startPos, float duration,
                                std::function<void()> finAction) {
    // This can throw, so it comes before `Spawn`; otherwise a particle would be left outside its
    // pool.
    const Vec2 endPos = GetTargetPosition(particleType);
    Node& particle = mPool.Spawn(kParticlePool);
    particle.SetLocalScale({}).SetPosition(startPos);

    // A flight of 0.8 seconds grows for 0.4 and shrinks to 0.2 for the other 0.4.
    tweener.Scale(particle, 1, duration / 2).OnComplete([this, &particle, duration] {
        tweener.Scale(particle, kLandingScale, duration / 2);
    });
    tweener.Move(particle, endPos, duration)
        .OnComplete([this, &particle, finAction = std::move(finAction)] {
            // The shrinking ends at about the same moment and may still be running; it must not go
            // on scaling a node that the pool hands out again.
            tweener.Kill(particle);
            mPool.Despawn(kParticlePool, particle);
            if (finAction)
                finAction();
        });
}

void MEffects::AddTarget(ParticleType particleType, TragetParticle& tragetParticle) {
    targets[particleType].emplace_back(tragetParticle);
}

Vec2 MEffects::GetTargetPosition(ParticleType particleType) const {
    if (!targets.contains(particleType))
        throw std::out_of_range("a particle has no target to fly to");
    for (const Ref<TragetParticle>& target : targets.at(particleType)) {
        if (target && target->GetNode().IsActiveSelf())
            return target->GetNode().Position();
    }
    return {};
}

} // namespace carousel
