#pragma once

#include <memory>

namespace carousel {

/// The base of objects that a `Ref` can point to. They have an identity, so they are never copied.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    ~Referable() = default;

private:
    template <class>
    friend class Ref;

    std::shared_ptr<const bool> identity = std::make_shared<const bool>();
};

/// A pointer that becomes null when its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& object) : object(&object), identity(static_cast<const Referable&>(object).identity) {}

    T* Get() const { return identity.expired() ? nullptr : object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* object = nullptr;
    std::weak_ptr<const bool> identity;
};

} // namespace carousel
