#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/Future.h"
#include "engine/Singleton.h"

namespace lumarix {

/// A second thread for files, ciphers and pictures. Jobs run in order, and their results come back between frames.
class Worker : public Singleton<Worker> {
public:
    /// In lockstep every result arrives with the very next frame, which makes a run repeatable.
    explicit Worker(bool inLockstep);
    /// Finishes the jobs that are left.
    ~Worker();

    /// The job works on its own copies: it must not touch the game or the log.
    template <class Job, class T = std::invoke_result_t<Job>>
    static Future<T> Run(Job job) {
        const Promise<T> promise;
        Instance->Post([job = std::move(job), promise]() mutable -> Action {
            try {
                return [promise, result = job()] { promise.Resolve(result); };
            } catch (const std::exception&) {
                return [promise, error = std::current_exception()] { promise.Fail(error); };
            }
        });
        return promise.GetFuture();
    }

    void DeliverResults();
    void WaitUntilIdle();

private:
    void Post(std::function<Action()> job);
    void Work();

    const bool inLockstep;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<Action()>> jobs;
    std::vector<Action> results;
    bool isClosing = false;
    std::thread thread;
};

}  // namespace lumarix
