#pragma once

#include "engine/reactive/ReactiveCommand.h"

namespace carousel {

/// A value that tells its subscribers when it changes. Setting the value it holds tells nobody.
/// When a subscriber changes it again, those after it never hear the value that was overtaken.
template <class T>
class ReactiveProperty {
public:
    using Handler = std::function<void(const T&)>;

    ReactiveProperty() = default;
    explicit ReactiveProperty(T initial) : value(std::move(initial)) {}

    const T& Value() const { return value; }

    void Set(T newValue) {
        if (newValue == value)
            return;
        value = std::move(newValue);
        changed.Execute(value);
    }

    /// Delivers the present value at once, and then every change.
    Disposable Subscribe(DisposableGroup& owner, const Handler& handler) {
        const Disposable subscription = SubscribeToChanges(owner, handler);
        if (subscription.IsActive())
            handler(value);
        return subscription;
    }

    Disposable SubscribeToChanges(DisposableGroup& owner, Handler handler) {
        return changed.Subscribe(owner, std::move(handler));
    }

private:
    T value{};
    ReactiveCommand<const T&> changed;
};

} // namespace carousel
