#pragma once

#include "platform/services/CloudWorker.h"
#include "platform/services/Task.h"

#include <nlohmann/json.hpp>

#include <deque>

/// Turns requests into calls on the worker, and their replies into completed tasks on the main thread. Operations on
/// the tree that follow each other share one call, and so one round trip and one write to the server's disk.
class CloudConnection {
public:
    /// Makes a task's result from the answer. If it throws, the task fails.
    template <class T>
    using Reader = std::function<T(const nlohmann::json&)>;

    CloudConnection(CloudWorker::EndpointMaker makeEndpoint, std::chrono::milliseconds timeout)
        : makeEndpoint(std::move(makeEndpoint)), timeout(timeout)
    {
    }

    template <class T = std::monostate>
    Task<T> Request(std::string_view route, const std::string& token, nlohmann::json body, Reader<T> read = {})
    {
        unsent.push_back({std::string{route}, token, std::move(body)});
        return Expect(unsent.back(), std::move(read));
    }

    template <class T = std::monostate>
    Task<T> UseTree(const std::string& token, nlohmann::json operation, Reader<T> read = {})
    {
        Call& batch = BatchFor(token);
        batch.body["operations"].push_back(std::move(operation));
        return Expect(batch, std::move(read));
    }

    void Update();

private:
    struct Waiter {
        std::function<void(const nlohmann::json&)> succeed;
        std::function<void(const TaskError&)> fail;
    };

    struct Call {
        std::string route;
        std::string token;
        nlohmann::json body;
        std::vector<Waiter> waiters; ///< For the tree, one for each operation.
        std::shared_ptr<CloudWorker::Job> job;
    };

    template <class T>
    static Task<T> Expect(Call& call, Reader<T> read)
    {
        Task<T> task;
        call.waiters.push_back({[task, read](const nlohmann::json& answer) { task.Succeed(read ? read(answer) : T{}); },
                                [task](const TaskError& error) { task.Fail(error); }});
        return task;
    }

    Call& BatchFor(const std::string& token);
    void Send(Call call);
    static void Complete(const Call& call, const CloudReply& reply);

    CloudWorker::EndpointMaker makeEndpoint;
    std::chrono::milliseconds timeout;
    std::optional<CloudWorker> worker;
    std::vector<Call> unsent;
    std::deque<Call> sent;
};
