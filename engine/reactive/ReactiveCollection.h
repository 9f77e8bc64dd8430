#pragma once

#include "engine/reactive/ReactiveCommand.h"

#include <deque>

namespace carousel {

/// A list that announces added and replaced elements. Removals, and changes made inside an element,
/// go unannounced. Adding never moves an element, so references to them stay good.
template <class T>
class ReactiveCollection {
public:
    ReactiveCommand<> Added;
    ReactiveCommand<> Replaced;

    int Count() const { return static_cast<int>(elements.size()); }
    T& operator[](int index) { return elements.at(index); }
    const T& operator[](int index) const { return elements.at(index); }
    auto begin() const { return elements.begin(); }
    auto end() const { return elements.end(); }

    void Add(T element) {
        elements.push_back(std::move(element));
        Added.Execute();
    }

    /// Appends `make(index)` until there are `count` elements, and announces them all at once.
    template <class Make>
    void GrowTo(int count, Make make) {
        if (Count() >= count)
            return;
        while (Count() < count)
            elements.push_back(make(Count()));
        Added.Execute();
    }

    void Replace(int index, T element) {
        elements.at(index) = std::move(element);
        Replaced.Execute();
    }

    void RemoveAt(int index) { elements.erase(elements.begin() + index); }

private:
    std::deque<T> elements;
};

} // namespace carousel
