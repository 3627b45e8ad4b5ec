#pragma once

#include <optional>
#include <string>
#include <string_view>

struct HostAndPort {
    std::string host; ///< An IPv6 address has no brackets here.
    int port = 0;

    /// Reads "HOST:PORT", or "HOST" where there is a default port.
    static std::optional<HostAndPort> Parse(std::string_view text, std::optional<int> defaultPort = {});

    bool IsLoopback() const;
    std::string ToString() const;
};

/// Where a cloud server is.
struct ServerUrl {
    bool secure = false;
    HostAndPort address;

    /// Reads "http://" or "https://", a host and perhaps a port.
    static std::optional<ServerUrl> Parse(std::string_view text);

    /// Nobody else can listen in.
    bool IsPrivate() const { return secure || address.IsLoopback(); }
};
