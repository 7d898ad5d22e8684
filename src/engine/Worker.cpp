/*
 * Runs posted jobs in order on a second thread and hands the actions they return to the caller of
 * `DeliverResults`. One mutex guards the queue, the results and the closing flag.
 */
#include "engine/Worker.h"

namespace lumarix {

// `thread` is declared last, so everything `Work` uses exists before it starts.
Worker::Worker(bool inLockstep) : inLockstep(inLockstep), thread([this] { Work(); }) {}

Worker::~Worker() {
    {
        const std::lock_guard lock(mutex);
        isClosing = true;
    }
    changed.notify_all();
    thread.join();
}

void Worker::Post(std::function<Action()> job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    changed.notify_all();
}

void Worker::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return isClosing || !jobs.empty(); });
        // Closing alone does not end the loop: jobs still queued are run first.
        if (jobs.empty()) return;
        // The job keeps its place in the queue while it runs, so an empty queue means idle.
        const auto& job = jobs.front();
        lock.unlock();
        Action result = job();
        lock.lock();
        results.push_back(std::move(result));
        jobs.pop_front();
        changed.notify_all();
    }
}

void Worker::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty(); });
}

void Worker::DeliverResults() {
    if (inLockstep) WaitUntilIdle();
    std::unique_lock lock(mutex);
    const std::vector<Action> arrived = std::exchange(results, {});
    // Delivered without the lock, so that an action can post further jobs without a deadlock.
    lock.unlock();
    for (const Action& deliver : arrived) deliver();
}

}  // namespace lumarix
