/*
 * Creates each bound object once, when first needed, and destroys them newest first.
 */
#include "engine/base/Container.h"

#include <stdexcept>
#include <string>

namespace carousel {

Container::~Container() {
    // An object may hold references to any that was created before it.
    while (!created.empty())
        created.pop_back();
}

void Container::CreateAll() {
    for (Binding& binding : bindings)
        Resolve(binding);
}

void Container::Initialize() {
    for (Binding& binding : bindings) {
        if (!binding.asService)
            continue;
        Service* service = binding.asService(Resolve(binding));
        service->Initialize();
        // Recorded only after `Initialize` returns, so a service that throws there is not disposed
        // of.
        initialized.push_back(service);
    }
}

void Container::Dispose() {
    for (; !initialized.empty(); initialized.pop_back())
        initialized.back()->Dispose();
}

Container::Binding& Container::Find(std::type_index type) {
    if (byType.count(type) != 1)
        throw std::logic_error(std::string("No single object is bound to ") + type.name());
    return bindings[byType.find(type)->second];
}

void* Container::Resolve(Binding& binding) {
    // `create` may resolve other bindings, which then land in `created` ahead of this object.
    // Needs must not form a circle, since `instance` stays null until `create` returns.
    if (!binding.instance)
        binding.instance = created.emplace_back(binding.create()).get();
    return binding.instance;
}

} // namespace carousel
