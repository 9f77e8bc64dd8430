/*
 * Answers overlap queries by testing each listed collider in turn.
 */
#include "engine/physics/Physics.h"

namespace carousel {

const std::vector<CircleCollider*>& Physics::OverlapCircle(Vec2 centre, float radius) {
    found.clear();
    for (CircleCollider* collider : colliders) {
        const Node& node = collider->GetNode();
        const float reach = radius + collider->radius * node.WorldScale().x;
        // Circles that merely touch do not count: radii 1 and 2 at distance 3 compare 9 with 9.
        if (SquaredDistance(node.Position(), centre) < reach * reach)
            found.push_back(collider);
    }
    return found;
}

} // namespace carousel
