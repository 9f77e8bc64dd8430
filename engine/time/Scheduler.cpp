/*
 * Resumes coroutines from the frame loop. `Start` wraps a task in a job, gives its handle to the
 * owner and runs it to its first wait. `Step` then resumes the jobs whose wait belongs to the
 * phase and has run out, and drops ended jobs in a sweep after the loop.
 */
#include "engine/time/Scheduler.h"

namespace carousel {

struct Scheduler::Job : Activity {
    explicit Job(Task task) : task(std::move(task)) {}

    // A task that cancels itself is still on the stack: it is destroyed at its next wait.
    void OnEnd() override {
        if (!running)
            task.Destroy();
    }

    Task task;
    bool running = false;
    std::uint64_t waitingSince = 0;
};

Disposable Scheduler::Start(DisposableGroup& owner, Task task) {
    // Held by value, since the resumed task may start others and make `jobs` reallocate. `Step`
    // goes by index for the same reason.
    const auto job = jobs.emplace_back(std::make_shared<Job>(std::move(task)));
    const Disposable handle(job);
    owner.Add(handle);
    if (!job->HasEnded())
        Resume(*job);
    return handle;
}

void Scheduler::Step(Wait::Phase phase) {
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        Job& job = *jobs[i];
        if (job.HasEnded())
            continue;
        Wait& wait = job.task.coroutine.promise().wait;
        if (wait.phase != phase)
            continue;
        if (phase == Wait::Phase::Update) {
            // Time counts from the frame after the wait began, so a task resumed in this frame is
            // not charged for it.
            if (job.waitingSince == clock.Frame())
                continue;
            wait.seconds -= clock.DeltaTime();
        }
        if (wait.seconds <= FrameClock::kToleranceSeconds)
            Resume(job);
    }
    std::erase_if(jobs, [](const auto& job) { return job->HasEnded(); });
}

void Scheduler::Resume(Job& job) {
    job.running = true;
    job.task.coroutine.resume();
    job.running = false;
    job.waitingSince = clock.Frame();

    if (job.HasEnded())
        job.task.Destroy();
    else if (job.task.coroutine.done())
        job.End();
}

} // namespace carousel
