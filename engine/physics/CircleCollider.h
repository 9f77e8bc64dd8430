#pragma once

#include "engine/scene/Node.h"

namespace carousel {

class Physics;

/// A circle round the node's position that overlap queries can find.
class CircleCollider final : public Component {
public:
    explicit CircleCollider(Node& node);
    ~CircleCollider() override;

    /// In the node's own units.
    float radius = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    Physics& physics;
};

} // namespace carousel
