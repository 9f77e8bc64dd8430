#pragma once

#include "engine/base/Disposable.h"
#include "engine/time/FrameClock.h"
#include "engine/time/Task.h"

#include <memory>
#include <vector>

namespace carousel {

/// Continues tasks from the frame loop when their waits are over.
class Scheduler {
public:
    explicit Scheduler(const FrameClock& clock) : clock(clock) {}

    /// Runs the task up to its first wait. It goes on for as long as `owner` keeps it.
    Disposable Start(DisposableGroup& owner, Task task);

    void Step(Wait::Phase phase);

private:
    struct Job;

    void Resume(Job& job);

    const FrameClock& clock;
    std::vector<std::shared_ptr<Job>> jobs;
};

} // namespace carousel
