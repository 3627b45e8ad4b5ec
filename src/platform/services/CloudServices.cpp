/*
 * Joins the account service and the database to one connection, and chooses by the URL what
 * answers them. The address is judged once, in the constructor, and Update completes the waiting
 * checks with that result. It runs the connection before the notifications, so a sign-in answered
 * in this frame reaches its subscribers in the same frame.
 */
#include "platform/services/CloudServices.h"

#include "backend/CloudBackend.h"
#include "backend/HttpClient.h"
#include "platform/services/CloudConnection.h"

namespace {

DependencyStatus StatusOf(const std::string& url)
{
    if (url.empty())
        return DependencyStatus::Available;
    const auto server = ServerUrl::Parse(url);
    if (!server)
        return DependencyStatus::InvalidAddress;
    return server->IsPrivate() ? DependencyStatus::Available : DependencyStatus::InsecureAddress;
}

} // namespace

std::string_view ToString(DependencyStatus status)
{
    switch (status) {
    case DependencyStatus::InvalidAddress:
        return "InvalidAddress (expected https://HOST or https://HOST:PORT)";
    case DependencyStatus::InsecureAddress:
        return "InsecureAddress (a server on another machine needs https)";
    case DependencyStatus::Available:
        break;
    }
    return "Available";
}

CloudServices::CloudServices(const std::string& url, const std::filesystem::path& localFile,
                             std::chrono::milliseconds timeout)
    : status(StatusOf(url)), connection(std::make_unique<CloudConnection>(
                                 [=]() -> std::unique_ptr<CloudEndpoint> {
                                     // Called later on the worker's thread, hence the captures by
                                     // value. For an address that cannot be parsed value() throws,
                                     // and the call fails.
                                     if (url.empty())
                                         return std::make_unique<CloudBackend>(localFile);
                                     return std::make_unique<HttpClient>(ServerUrl::Parse(url).value(), timeout);
                                 },
                                 timeout)),
      accounts(*connection)
{
}

// Defined here because the unique_ptr needs the complete CloudConnection to delete it.
CloudServices::~CloudServices() = default;

Task<DependencyStatus> CloudServices::CheckDependencies()
{
    return checks.emplace_back();
}

void CloudServices::Update()
{
    for (const auto& check : std::exchange(checks, {}))
        check.Succeed(status);
    connection->Update();
    accounts.NotifySubscribers();
}
