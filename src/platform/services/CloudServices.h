#pragma once

#include "platform/scene/Service.h"
#include "platform/services/AccountService.h"
#include "platform/services/Database.h"

#include <chrono>
#include <filesystem>

enum class DependencyStatus {
    Available,
    InvalidAddress,
    InsecureAddress, ///< Plain HTTP to another machine, where anyone on the way could read the password.
};

std::string_view ToString(DependencyStatus status);

/// The account service and the tree database: on a server when there is a URL, otherwise inside the game on
/// `localFile`. No file, socket or thread exists before the first request.
class CloudServices : public Service<CloudServices> {
public:
    CloudServices(const std::string& url, const std::filesystem::path& localFile, std::chrono::milliseconds timeout);
    ~CloudServices();

    /// Whether the services can be used as they are set up. It does not ask whether the server is there.
    Task<DependencyStatus> CheckDependencies();

    AccountService& Accounts() { return accounts; }
    DatabaseReference DatabaseRoot() const { return {*connection, accounts}; }

    /// Sends the last frame's requests, and completes the tasks that have been answered or have waited too long.
    void Update();

private:
    DependencyStatus status;
    std::unique_ptr<CloudConnection> connection;
    AccountService accounts;
    std::vector<Task<DependencyStatus>> checks;
};
