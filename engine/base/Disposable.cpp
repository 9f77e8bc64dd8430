/*
 * Ends activities through handles that hold them weakly, so a handle acts only while its activity
 * exists and has not ended. A group drops its dead handles whenever it takes a new one.
 */
#include "engine/base/Disposable.h"

#include <utility>

namespace carousel {

void Activity::End() {
    // The flag is set before `OnEnd` runs, so an `End` called from inside it does nothing.
    if (!std::exchange(ended, true))
        OnEnd();
}

void Disposable::Dispose() const {
    if (const auto running = Running())
        running->End();
}

std::shared_ptr<Activity> Disposable::Running() const {
    auto locked = activity.lock();
    return locked && !locked->HasEnded() ? locked : nullptr;
}

void DisposableGroup::Add(const Disposable& member) {
    if (disposed) {
        member.Dispose();
        return;
    }
    std::erase_if(members, [](const Disposable& old) { return !old.IsActive(); });
    members.push_back(member);
}

void DisposableGroup::Clear() {
    // Ending a task runs its destructors, which may come back to this group.
    for (const Disposable& member : std::exchange(members, {}))
        member.Dispose();
}

void DisposableGroup::Dispose() {
    // Set before clearing, so that a member added while the others are ending is ended at once and
    // not kept.
    disposed = true;
    Clear();
}

} // namespace carousel
