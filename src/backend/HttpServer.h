#pragma once

#include "backend/Address.h"
#include "backend/Protocol.h"

#include <filesystem>
#include <memory>

/// Serves an endpoint over HTTP or HTTPS. A connection carries one request, bounded in size and in time.
class HttpServer {
public:
    struct Options {
        HostAndPort address;               ///< Port 0 takes any free one.
        std::filesystem::path certificate; ///< With the key, for HTTPS; both in PEM form.
        std::filesystem::path key;
    };

    /// Starts to listen. Throws when the address or the certificate cannot be used.
    HttpServer(CloudEndpoint& endpoint, const Options& options);
    ~HttpServer();

    const std::string& Url() const { return url; }

    /// Answers until `Stop`, then finishes the requests that have arrived. False when it had to give up by itself.
    [[nodiscard]] bool Run();

    /// For any thread.
    void Stop();

private:
    class Listener;

    std::unique_ptr<Listener> listener;
    std::string url;
};
