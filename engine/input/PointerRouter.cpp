/*
 * Queues pointer events and hands them to the scene's handlers once a frame. A press looks for the
 * frontmost graphic that catches it and ties the pointer to the handler at or above that node.
 * Later moves and the lift go to that same handler, wherever the pointer has gone by then.
 */
#include "engine/input/PointerRouter.h"

#include "engine/graphics/Graphic.h"
#include "engine/scene/Canvas.h"

namespace carousel {
namespace {

// A collapsed node must be ruled out first, because `InversePoint` would answer (0, 0) for it,
// which may well lie inside the rectangle.
bool Catches(const Graphic& graphic, Vec2 position) {
    const Node& node = graphic.GetNode();
    return graphic.catchesTaps && !node.LocalToWorld().IsCollapsed() &&
           node.LocalRect().Contains(node.LocalToWorld().InversePoint(position));
}

// The search ends at the first node that has a handler, even a disabled one, so a tap on a
// disabled button does not fall through to a handler further up.
Component* NearestHandler(const Node& caught) {
    for (const Node* node = &caught; node; node = node->Parent()) {
        if (auto* component = dynamic_cast<Component*>(node->Get<PointerHandler>()))
            return component->IsActiveAndEnabled() && node->IsInteractable() ? component : nullptr;
    }
    return nullptr;
}

} // namespace

void PointerRouter::DeliverPosted() {
    if (framesToIgnore > 0) {
        --framesToIgnore;
        posted.clear();
    }
    // A press does not wait for a pooled object to come back as something else.
    std::erase_if(presses, [](const auto& entry) {
        return !entry.second.target || !entry.second.target->IsActiveAndEnabled();
    });
    // The queue is emptied before the loop, so an event posted by a handler waits for the next
    // call and does not disturb the iteration.
    for (const PointerEvent& event : std::exchange(posted, {}))
        RunLogged([&] { Deliver(event); });
}

Component* PointerRouter::TargetAt(Vec2 position) {
    // The canvas is centred on the world's origin, and nothing outside it can be hit.
    if (!Rect::Around({}, kCanvasSize * kCanvasScale).Contains(position))
        return nullptr;
    const std::vector<Graphic*>& graphics = scene.GraphicsBackToFront();
    // Walks from front to back. The first graphic that catches the position settles the answer, so
    // one without a handler still shields what is behind it.
    for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
        if (Catches(**graphic, position))
            return NearestHandler((*graphic)->GetNode());
    }
    return nullptr;
}

void PointerRouter::Deliver(const PointerEvent& event) {
    const Vec2 position = event.position * kCanvasScale;
    if (event.kind == PointerEvent::Kind::Down) {
        // A lift dropped by `IgnoreFrames` can leave an old press under this pointer, and
        // `emplace` would keep that one in place of the new.
        presses.erase(event.pointer);
        if (Component* target = TargetAt(position)) {
            auto* handler = dynamic_cast<PointerHandler*>(target);
            presses.emplace(event.pointer, Press{*target, handler});
            handler->OnPointerDown(position);
        }
        return;
    }

    const auto held = presses.find(event.pointer);
    if (held == presses.end() || !held->second.target->IsActiveAndEnabled())
        return;
    if (event.kind == PointerEvent::Kind::Move)
        Drag(held->second, position);
    else
        Release(presses.extract(held).mapped(), position);
}

void PointerRouter::Drag(Press& press, Vec2 position) {
    const bool inside = TargetAt(position) == press.target.Get();
    // Raises the exit once for each time the pointer slides off. Coming back sets `inside` again,
    // so a second slide raises a second exit.
    if (std::exchange(press.inside, inside) && !inside)
        press.handler->OnPointerExit();
    press.handler->OnPointerDrag(position);
}

void PointerRouter::Release(const Press& press, Vec2 position) {
    // Decided before `OnPointerUp`, which may move or hide things and so change what lies under
    // the pointer.
    const bool tapped = press.handler->KeepsTap() || TargetAt(position) == press.target.Get();
    press.handler->OnPointerUp();
    if (tapped)
        press.handler->OnPointerClick();
}

} // namespace carousel
