#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace carousel {

class Graphic;
class Scene;

/// An object of the scene: a place in the tree, a transform with a rectangle, and components.
/// A node owns its children and its components.
///
/// The rectangle hangs between two anchors, given as fractions of the parent's rectangle, and is
/// `sizeDelta` larger than the space between them. The pivot, a fraction of the node's own
/// rectangle, is the point that the node's position names and that it turns and scales about.
class Node final : public Referable {
public:
    Node(Scene& scene, Node* parent, std::string name);
    ~Node();

    const std::string& Name() const { return name; }
    Scene& GetScene() const { return scene; }

    // The tree

    Node* Parent() const { return parent; }
    Node& AddChild(std::string childName);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(index); }
    /// The first node of that name at or below this one, active or not.
    Node* Find(std::string_view wanted);

    /// Moves the node under another parent; it keeps its world position, rotation and scale.
    void SetParent(Node& newParent);
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }

    /// Deactivates the node now and deletes it when the frame ends.
    void Destroy();

    void SetActive(bool value);
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    /// While it is off, what lies at or below the node still blocks taps but answers none.
    void SetInteractable(bool value) { interactable = value; }
    bool IsInteractable() const { return interactable && (!parent || parent->IsInteractable()); }

    // Components

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto owned = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
        T& component = *owned;
        Adopt(std::move(owned));
        return component;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    // The transform

    const Affine& LocalToWorld() const { return Placed().localToWorld; }
    Vec2 Position() const { return LocalToWorld().origin; }
    Node& SetPosition(Vec2 world);
    Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition; }
    Node& SetLocalPosition(Vec2 local) { return SetAnchoredPosition(local - AnchorPoint()); }

    /// Degrees, anticlockwise.
    float Rotation() const { return localRotation + (parent ? parent->Rotation() : 0); }
    Node& SetRotation(float world);
    Node& SetLocalRotation(float degrees) { return Change(localRotation, degrees); }

    Vec2 WorldScale() const { return Placed().worldScale; }
    Vec2 LocalScale() const { return localScale; }
    Node& SetLocalScale(Vec2 scale) { return Change(localScale, scale); }

    /// Depths add up down the tree, and the lower sum is nearer to the player. At equal depth, what
    /// comes later in the tree is drawn on top.
    float LocalDepth() const { return localDepth; }
    Node& SetLocalDepth(float depth) { return Change(localDepth, depth); }

    // The rectangle

    /// False for a node that was never given a size or anchors, and so is only a point.
    bool HasRect() const { return sizeDelta != Vec2{} || anchorMin != anchorMax; }
    /// In the node's own units, measured from its pivot.
    const Rect& LocalRect() const { return Placed().rect; }
    Vec2 Size() const { return LocalRect().Size(); }
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchoredPosition() const { return anchoredPosition; }

    Node& SetAnchors(Vec2 min, Vec2 max) { return Change(anchorMin, min).Change(anchorMax, max); }
    Node& SetPivot(Vec2 fraction) { return Change(pivot, fraction); }
    Node& SetAnchoredPosition(Vec2 position) { return Change(anchoredPosition, position); }
    Node& SetSizeDelta(Vec2 size) { return Change(sizeDelta, size); }
    /// Places the lower-left and upper-right corners, each relative to its anchor.
    Node& SetOffsets(Vec2 min, Vec2 max);
    /// Makes the rectangle follow the parent's.
    Node& Stretch() { return SetAnchors({0, 0}, {1, 1}).SetOffsets({}, {}); }

private:
    friend class Graphic;
    friend class Scene;

    struct Placement {
        Affine localToWorld;
        Vec2 worldScale;
        Rect rect;
    };

    const Placement& Placed() const {
        if (moved)
            Place();
        return placement;
    }

    template <class T>
    Node& Change(T& field, T value) {
        if (field != value) {
            field = value;
            MarkMoved();
        }
        return *this;
    }

    void Place() const;
    void MarkMoved();
    Vec2 AnchorPoint() const;
    void Adopt(std::unique_ptr<Component> component);
    void RefreshActive();
    std::vector<std::unique_ptr<Node>>::iterator PlaceAmongSiblings() const;
    std::unique_ptr<Node> Detach();

    mutable Placement placement;
    mutable bool moved = true;
    bool activeSelf = true;
    bool activeInHierarchy;
    bool interactable = true;
    float localDepth = 0;
    std::vector<Graphic*> graphics;
    std::vector<std::unique_ptr<Node>> children;

    Scene& scene;
    Node* parent;
    std::string name;
    std::vector<std::unique_ptr<Component>> components;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta;
    Vec2 localScale{1, 1};
    float localRotation = 0;
};

} // namespace carousel
