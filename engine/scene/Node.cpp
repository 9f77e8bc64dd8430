/*
 * Keeps a tree of nodes whose world placement is worked out on demand, while activity is pushed
 * down at once. Setters mark a node and what lies below it as moved, and the next read places the
 * node after its parent. Each node is owned by its parent's list, so moving or deleting one begins
 * by taking it out of there.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Scene.h"

namespace carousel {

Node::Node(Scene& scene, Node* parent, std::string name)
    : activeInHierarchy(!parent || parent->activeInHierarchy), scene(scene), parent(parent),
      name(std::move(name)) {}

Node::~Node() {
    // A component refers to those added before it, and to the children.
    while (!components.empty())
        components.pop_back();
}

Node& Node::AddChild(std::string childName) {
    return *children.emplace_back(std::make_unique<Node>(scene, this, std::move(childName)));
}

Node* Node::Find(std::string_view wanted) {
    if (name == wanted)
        return this;
    for (const auto& child : children) {
        if (Node* found = child->Find(wanted))
            return found;
    }
    return nullptr;
}

void Node::SetParent(Node& newParent) {
    if (parent == &newParent)
        return;
    // World values depend on the parent, so they are read before it changes.
    const Vec2 position = Position();
    const Vec2 scale = WorldScale();
    const float rotation = Rotation();

    // Detach searches the old parent's children, so it must run before the parent pointer is
    // replaced.
    newParent.children.push_back(Detach());
    parent = &newParent;
    // The setters below mark nothing when the new numbers equal the old ones, yet the placement is
    // stale under another parent.
    MarkMoved();

    SetPosition(position).SetRotation(rotation);
    // A collapsed parent has no usable scale to divide by, so the local scale then stays as it
    // was.
    if (!newParent.LocalToWorld().IsCollapsed())
        SetLocalScale(scale / newParent.WorldScale());
    RefreshActive();
}

void Node::SetSiblingIndex(int index) {
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    if (to->get() == this)
        return;
    const auto from = PlaceAmongSiblings();
    // Moving A to index 2 in A B C D rotates the first three into B C A D; moving D to index 1
    // rotates the last three into A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

void Node::Destroy() {
    SetActive(false);
    scene.toDestroy.emplace_back(*this);
}

void Node::SetActive(bool value) {
    activeSelf = value;
    RefreshActive();
}

Node& Node::SetPosition(Vec2 world) {
    return SetLocalPosition(parent ? parent->LocalToWorld().InversePoint(world) : world);
}

Node& Node::SetRotation(float world) {
    return SetLocalRotation(world - (parent ? parent->Rotation() : 0));
}

Node& Node::SetOffsets(Vec2 min, Vec2 max) {
    return SetSizeDelta(max - min).SetAnchoredPosition(Rect{min, max}.At(pivot));
}

void Node::Place() const {
    const Vec2 parentSize = parent ? parent->Size() : Vec2{};
    const Vec2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    // The pivot is the origin: a size of 100 by 40 with the pivot at one half runs from (-50, -20)
    // to (50, 20).
    placement.rect = {-size * pivot, size - size * pivot};

    const Vec2 right = localRotation == 0 ? kRight : Heading(localRotation);
    const Affine local{right * localScale.x, Vec2{-right.y, right.x} * localScale.y,
                       LocalPosition()};
    placement.localToWorld = parent ? parent->LocalToWorld() * local : local;
    placement.worldScale = parent ? parent->WorldScale() * localScale : localScale;
    moved = false;
}

void Node::MarkMoved() {
    // Nothing is placed before its parent is, so below a moved node all are marked already.
    if (std::exchange(moved, true))
        return;
    for (const auto& child : children)
        child->MarkMoved();
}

Vec2 Node::AnchorPoint() const {
    return parent ? parent->LocalRect().At(Rect{anchorMin, anchorMax}.At(pivot)) : Vec2{};
}

void Node::Adopt(std::unique_ptr<Component> component) {
    // The component joins the list before it goes live, so its OnEnable can already find it
    // through Get.
    components.emplace_back(std::move(component))->RefreshLive();
}

void Node::RefreshActive() {
    // Nodes below depend on this result alone, so the walk stops where it stays the same, as when
    // a child is switched on under an inactive parent.
    if (activeInHierarchy == (activeSelf && (!parent || parent->activeInHierarchy)))
        return;
    // Flipped first, because the components and children read it when they refresh.
    activeInHierarchy = !activeInHierarchy;

    // The components' answers may add components and move children elsewhere.
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i]->RefreshLive();
    std::vector<Node*> affected;
    for (const auto& child : children)
        affected.push_back(child.get());
    for (Node* child : affected)
        child->RefreshActive();
}

std::vector<std::unique_ptr<Node>>::iterator Node::PlaceAmongSiblings() const {
    return std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = PlaceAmongSiblings();
    // Ownership passes to the caller, and dropping the result deletes the node with everything
    // below it.
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

} // namespace carousel
