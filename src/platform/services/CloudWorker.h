#pragma once

#include "backend/Protocol.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

/// The thread that waits for the cloud so that the frame does not. It makes one call after the other, in the order in
/// which they were posted.
class CloudWorker {
public:
    using Deadline = std::chrono::steady_clock::time_point;
    using EndpointMaker = std::function<std::unique_ptr<CloudEndpoint>()>;
    struct Job;

    /// The endpoint is made on the thread, and again for the next call if that throws.
    explicit CloudWorker(EndpointMaker makeEndpoint);

    /// Drops the calls that are left, without waiting for the network.
    ~CloudWorker();

    std::shared_ptr<Job> Post(CloudRequest request, Deadline deadline);

    /// None while the call goes on. Past its deadline it is given up.
    std::optional<CloudReply> TakeReply(Job& job);

private:
    struct Shared;

    std::shared_ptr<Shared> shared;
    std::thread thread;
};
