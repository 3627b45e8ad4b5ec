#pragma once

#include "backend/Address.h"
#include "backend/Protocol.h"

#include <chrono>
#include <memory>
#include <mutex>

namespace httplib {
class ClientImpl;
}

/// The line to a cloud server, for one calling thread. It verifies certificates against those that the system trusts,
/// and follows no redirects.
class HttpClient : public CloudEndpoint {
public:
    /// Throws for a URL that is not private.
    HttpClient(const ServerUrl& url, std::chrono::milliseconds timeout);
    ~HttpClient() override;

    CloudReply Call(const CloudRequest& request) override;
    void Interrupt() override;

private:
    void WatchSocket(int socket);

    std::unique_ptr<httplib::ClientImpl> client;
    std::mutex socketMutex;
    int watchedSocket = -1; ///< A duplicate of the running call's, so that its number cannot be reused under us.
};
