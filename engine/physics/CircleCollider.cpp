/*
 * Keeps itself in the list that overlap queries walk only while it is live.
 */
#include "engine/physics/CircleCollider.h"

#include "engine/physics/Physics.h"

namespace carousel {

CircleCollider::CircleCollider(Node& node) : Component(node), physics(Inject<Physics>()) {}

CircleCollider::~CircleCollider() {
    // Destroying a live component does not disable it first, so its pointer would stay listed.
    OnDisable();
}

void CircleCollider::OnEnable() {
    physics.colliders.push_back(this);
}

void CircleCollider::OnDisable() {
    std::erase(physics.colliders, this);
}

} // namespace carousel
