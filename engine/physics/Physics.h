#pragma once

#include "engine/physics/CircleCollider.h"

#include <vector>

namespace carousel {

/// Knows the colliders that are active and enabled, and answers which of them lie at a place.
class Physics {
public:
    /// The colliders that overlap a circle in world units. Good until the next query.
    const std::vector<CircleCollider*>& OverlapCircle(Vec2 centre, float radius);

private:
    friend class CircleCollider;

    std::vector<CircleCollider*> colliders;
    std::vector<CircleCollider*> found;
};

} // namespace carousel
