#pragma once

#include <memory>
#include <vector>

namespace carousel {

/// Something that goes on until it is ended: a subscription, a tween or a task.
class Activity {
public:
    Activity() { ++liveCount; }
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;
    virtual ~Activity() { --liveCount; }

    void End();
    bool HasEnded() const { return ended; }

    /// How many exist on this thread. A figure that keeps rising is a leak.
    static int LiveCount() { return liveCount; }

private:
    virtual void OnEnd() {}

    static inline thread_local int liveCount = 0;
    bool ended = false;
};

/// A handle to an activity. It stays safe to use after the activity has gone, and then does
/// nothing. Dropping the handle does not end the activity: that is a `DisposableGroup`'s job.
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::weak_ptr<Activity> activity) : activity(std::move(activity)) {}

    void Dispose() const;
    bool IsActive() const { return Running() != nullptr; }

protected:
    std::shared_ptr<Activity> Running() const;

private:
    std::weak_ptr<Activity> activity;
};

/// Owns activities, so that they can all be ended in one place. None outlives the group.
class DisposableGroup {
public:
    DisposableGroup() = default;
    DisposableGroup(const DisposableGroup&) = delete;
    DisposableGroup& operator=(const DisposableGroup&) = delete;
    ~DisposableGroup() { Dispose(); }

    void Add(const Disposable& member);

    /// Ends every member. The group can be used again.
    void Clear();

    /// Ends every member, and from now on ends whatever is added.
    void Dispose();

private:
    std::vector<Disposable> members;
    bool disposed = false;
};

/// A group of tasks that are cancelled together.
using CancellationSource = DisposableGroup;

} // namespace carousel
