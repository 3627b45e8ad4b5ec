/*
 * Runs calls one at a time on its own thread and returns their replies through jobs that both
 * sides share. Post queues a job, Work makes the call and stores the reply, and TakeReply looks
 * for it without waiting for the call to end. One mutex guards the queue, the replies, `running`
 * and `quitting`, and is not held during a call.
 */
#include "platform/services/CloudWorker.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace {

/// How long quitting waits for a call that cannot be interrupted, such as the look-up of a host name.
constexpr std::chrono::milliseconds patience{500};

bool HasPassed(CloudWorker::Deadline deadline)
{
    return std::chrono::steady_clock::now() >= deadline;
}

} // namespace

struct CloudWorker::Job {
    CloudRequest request;
    Deadline deadline;
    std::optional<CloudReply> reply;
};

/// The thread holds on to this, since it may outlive the worker.
struct CloudWorker::Shared {
    EndpointMaker makeEndpoint;
    std::mutex mutex;
    std::condition_variable changed;
    std::unique_ptr<CloudEndpoint> endpoint;
    std::deque<std::shared_ptr<Job>> queue;
    std::shared_ptr<Job> running;
    bool quitting = false;

    void Work()
    {
        while (const std::shared_ptr<Job> job = NextJob()) {
            CloudReply reply = Call(job->request);
            const std::scoped_lock lock{mutex};
            job->reply = std::move(reply);
            running.reset();
            changed.notify_all();
        }
    }

    std::shared_ptr<Job> NextJob()
    {
        std::unique_lock lock{mutex};
        changed.wait(lock, [&] {
            // The game is told that these have failed, so they must not happen later.
            std::erase_if(queue, [](const auto& job) { return HasPassed(job->deadline); });
            return quitting || !queue.empty();
        });
        // Checked before the queue, so calls that have not begun are dropped.
        if (quitting)
            return nullptr;
        running = queue.front();
        queue.pop_front();
        return running;
    }

    CloudReply Call(const CloudRequest& request)
    {
        try {
            if (!endpoint) {
                // Made without the lock, so Post and TakeReply are not held up meanwhile. Only the
                // assignment needs it, because Interrupt reads the pointer from the other thread.
                auto made = makeEndpoint();
                const std::scoped_lock lock{mutex};
                endpoint = std::move(made);
            }
            return endpoint->Call(request);
        } catch (const std::exception& error) {
            return {.status = CloudReply::unanswered, .trouble = error.what()};
        }
    }

    /// With the mutex held.
    void Interrupt() const
    {
        if (endpoint)
            endpoint->Interrupt();
    }
};

CloudWorker::CloudWorker(EndpointMaker makeEndpoint) : shared(std::make_shared<Shared>())
{
    shared->makeEndpoint = std::move(makeEndpoint);
    thread = std::thread{&Shared::Work, shared};
}

CloudWorker::~CloudWorker()
{
    constexpr std::chrono::milliseconds retry{10};
    const Deadline limit = std::chrono::steady_clock::now() + patience;

    std::unique_lock lock{shared->mutex};
    shared->quitting = true;
    shared->changed.notify_all();
    // wait_for releases the mutex, which the thread needs to store its reply and clear `running`.
    while (shared->running && !HasPassed(limit)) {
        shared->Interrupt(); // More than once, since the call may not have its socket yet.
        shared->changed.wait_for(lock, retry);
    }

    // Without a running job the thread will find `quitting` set and end, so the join is short.
    // Otherwise it is left to finish alone.
    const bool stuck = shared->running != nullptr;
    lock.unlock();
    if (stuck)
        thread.detach();
    else
        thread.join();
}

std::shared_ptr<CloudWorker::Job> CloudWorker::Post(CloudRequest request, Deadline deadline)
{
    auto job = std::make_shared<Job>(Job{std::move(request), deadline});
    const std::scoped_lock lock{shared->mutex};
    shared->queue.push_back(job);
    shared->changed.notify_all();
    return job;
}

std::optional<CloudReply> CloudWorker::TakeReply(Job& job)
{
    const std::scoped_lock lock{shared->mutex};
    // A reply that has arrived counts even after the deadline. It is moved out, so a job must not
    // be asked again once it has answered.
    if (job.reply || !HasPassed(job.deadline))
        return std::move(job.reply);

    // Interrupts only if this job is the one running, as otherwise another job's call would be cut
    // off. If it is still queued, NextJob drops it.
    if (shared->running.get() == &job)
        shared->Interrupt();
    return CloudReply{.status = CloudReply::unanswered, .trouble = "the request timed out"};
}
