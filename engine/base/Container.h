#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace carousel {

/// A service with steps that the container runs at start-up and at the end.
class Service {
public:
    virtual ~Service() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

/// Hands out the one object bound to each class, and runs the steps of those that are a `Service`.
class Container {
public:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    /// Binds an object that somebody else owns.
    template <class T>
    void BindInstance(T& instance) {
        void* address = const_cast<std::remove_const_t<T>*>(&instance);
        Bind<T>([address] { return std::shared_ptr<void>(address, [](void*) {}); });
    }

    /// Binds one new T, constructed from the objects bound to `Needs`, which may be bound later.
    template <class T, class... Needs>
    void BindNew() {
        BindNewAs<T, T, Needs...>();
    }

    /// The same, for callers that know only an interface of T.
    template <class Interface, class T, class... Needs>
    void BindNewAs() {
        // Not `[this]`, which a class that needs nothing would leave unused.
        Bind<Interface>(
            [&]() -> std::shared_ptr<Interface> { return std::make_shared<T>(Get<Needs>()...); });
    }

    /// Throws unless exactly one object is bound to T.
    template <class T>
    T& Get() {
        return *static_cast<T*>(Resolve(Find(typeid(T))));
    }

    /// Creates every bound object that nobody has asked for yet.
    void CreateAll();
    /// Initialises the services, in binding order.
    void Initialize();
    /// Disposes of the initialised services, last first.
    void Dispose();

private:
    struct Binding {
        std::function<std::shared_ptr<void>()> create;
        Service* (*asService)(void*) = nullptr;
        void* instance = nullptr;
    };

    template <class T>
    void Bind(std::function<std::shared_ptr<void>()> create) {
        Binding binding{std::move(create)};
        if constexpr (std::is_base_of_v<Service, T>)
            binding.asService = [](void* object) -> Service* { return static_cast<T*>(object); };
        byType.emplace(typeid(T), bindings.size());
        bindings.push_back(std::move(binding));
    }

    Binding& Find(std::type_index type);
    void* Resolve(Binding& binding);

    std::vector<Binding> bindings;
    std::unordered_multimap<std::type_index, std::size_t> byType;
    std::vector<std::shared_ptr<void>> created;
    std::vector<Service*> initialized;
};

} // namespace carousel
