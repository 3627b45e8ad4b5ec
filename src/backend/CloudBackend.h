#pragma once

#include "backend/Protocol.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

/// The cloud service: accounts and the tree behind their routes. The game calls it directly and the server through
/// HTTP, from any number of threads. What it has acknowledged is on the disk.
class CloudBackend final : public CloudEndpoint {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    /// Throws when the file cannot be used.
    explicit CloudBackend(const std::filesystem::path& file, Clock clock = std::chrono::system_clock::now);
    ~CloudBackend() override;

    CloudReply Call(const CloudRequest& request) override;

private:
    class Routes;

    std::unique_ptr<Routes> routes;
    Clock clock;
};
