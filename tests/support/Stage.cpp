/*
 * Looks into a running game's scene and posts pointer events to it. Questions are answered from
 * the live node tree, from the pointer's hit test or from what the engine draws, so they show the
 * state at the moment of the call. They go through `engine` without a check, so a game must have
 * been started.
 */
#include "tests/support/Stage.h"

#include "engine/assets/SpriteLibrary.h"

namespace carousel {

Node& Stage::Find(std::string_view path) const {
    Node* node = &engine->scene.Root();
    // For "WinPopup/Next" the slash is at 8, so the first name is the 8 characters from 0 and the
    // second starts at 9. There `end` becomes `npos`, `substr` cuts the length to what is left,
    // and the loop ends. A name that is not found ends it early with null.
    for (std::size_t start = 0, end = 0; node && end != path.npos; start = end + 1) {
        end = path.find('/', start);
        node = node->Find(path.substr(start, end - start));
    }
    if (!node)
        throw std::out_of_range("The scene has no " + std::string(path));
    return *node;
}

bool Stage::CanTap(const Node& node) const {
    if (!node.IsActiveInHierarchy())
        return false;
    // Another node on top, or a child that takes the tap itself, makes this false. The hit test
    // gets the node's own position, whereas posted events take the canvas units of `PlaceOf`.
    const Component* target = engine->pointer.TargetAt(node.Position());
    return target && &target->GetNode() == &node;
}

bool Stage::Reads(std::string_view text) const {
    // The whole text has to match: "13" is not found in "Level 13".
    return std::ranges::any_of(engine->Draw(), [text](const auto& item) {
        const auto* label = std::get_if<TextDraw>(&item);
        return label && label->text == text;
    });
}

bool Stage::Shows(std::string_view spriteName) const {
    // Sprites are compared by address, so an equal picture from elsewhere does not count.
    const Sprite* sprite = &Get<SpriteLibrary>().Get(spriteName);
    return std::ranges::any_of(engine->Draw(), [sprite](const auto& item) {
        const auto* quad = std::get_if<QuadDraw>(&item);
        return quad && quad->sprite == sprite;
    });
}

std::size_t Stage::NodeCount() const {
    std::size_t count = 0;
    // Includes the root and inactive nodes.
    ForEachNode(engine->scene.Root(), [&count](Node&) { ++count; });
    return count;
}

Order* Stage::Passenger() const {
    const std::vector<Order*>& orders = Get<Orders>().GetOrders();
    return orders.empty() ? nullptr : orders.front();
}

std::vector<int> Stage::Stored() const {
    const Node& strip = Get<Inventory>().GetNode();
    std::vector<int> colours;
    for (int i = 0; i < strip.ChildCount(); ++i) {
        // Each child of the strip must carry an `InventoryItem`, as the result is used unchecked.
        const BagItem* bag = strip.Child(i).Get<InventoryItem>()->GetItem();
        colours.push_back(bag ? bag->ID() : -1);
    }
    return colours;
}

void Stage::Post(PointerEvent::Kind kind, Vec2 position, int finger) const {
    engine->pointer.Post({kind, position, finger});
}

void Stage::PostTap(Vec2 position) const {
    // Both events are posted before the next step, and in this order.
    Post(PointerEvent::Kind::Down, position);
    Post(PointerEvent::Kind::Up, position);
}

void Stage::ForEachNode(Node& node, const std::function<void(Node&)>& visit) {
    // A parent comes before its children, which gives `All` its tree order and decides which
    // component `The` returns.
    visit(node);
    for (int i = 0; i < node.ChildCount(); ++i)
        ForEachNode(node.Child(i), visit);
}

} // namespace carousel
