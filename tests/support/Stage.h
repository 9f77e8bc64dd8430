#pragma once

#include "engine/Engine.h"
#include "engine/scene/Canvas.h"
#include "gameplay/board/GameBoard.h"

namespace carousel {

/// A look at a running game's scene, and a finger on its screen. Positions are in canvas units.
class Stage {
public:
    explicit Stage(Engine* engine = nullptr) : engine(engine) {}

    Engine& GetEngine() const { return *engine; }

    /// What the container holds.
    template <class T>
    T& Get() const {
        return engine->container.Get<T>();
    }

    /// The components of a class, active or not, in tree order.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> found;
        ForEachNode(engine->scene.Root(), [&](Node& node) {
            if (T* component = node.Get<T>())
                found.push_back(component);
        });
        return found;
    }

    template <class T>
    T& The() const {
        return *All<T>().at(0);
    }

    /// The node at a path of names, each somewhere below the one before: "WinPopup/Next".
    Node& Find(std::string_view path) const;
    bool IsShown(std::string_view path) const { return Find(path).IsActiveInHierarchy(); }
    /// Whether a tap on the node would reach it.
    bool CanTap(const Node& node) const;
    bool Reads(std::string_view text) const;
    /// Whether the sprite of that name is drawn anywhere.
    bool Shows(std::string_view spriteName) const;
    std::size_t NodeCount() const;

    MGame& Hub() const { return Get<MGame>(); }
    MData& Data() const { return Get<MData>(); }
    GameBoard& Board() const { return *Hub().gameBoard; }
    const std::vector<BagItem*>& Bags() const { return Board().Items(); }
    /// Null while there is none on screen.
    Order* Passenger() const;
    /// The colours in the strip, from left to right, with -1 for an empty slot.
    std::vector<int> Stored() const;
    bool IsPaused() const { return Hub().Pause.Value(); }

    static Vec2 PlaceOf(const Node& node) { return node.Position() / kCanvasScale; }
    /// The event takes effect in the next frame.
    void Post(PointerEvent::Kind kind, Vec2 position, int finger = 0) const;
    void PostTap(Vec2 position) const;

protected:
    Engine* engine;

private:
    static void ForEachNode(Node& node, const std::function<void(Node&)>& visit);
};

} // namespace carousel
