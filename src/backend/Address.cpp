/*
 * Splits addresses and server URLs into scheme, host and port, and tells whether a host is this
 * machine. The URL reader strips the scheme and one closing slash, then hands the rest to the host
 * reader with 80 or 443 as the default port. Both cut accepted pieces off the front of a view, so
 * text that fits nowhere gives an empty result.
 */
#include "backend/Address.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace {

constexpr int httpPort = 80;
constexpr int httpsPort = 443;

bool TakePrefix(std::string_view& text, std::string_view prefix)
{
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

std::optional<int> ParsePort(std::string_view text)
{
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    // The 16-bit type makes "70000" fail as out of range, and the test of `end` refuses leftovers
    // as in "80x".
    return error == std::errc{} && end == text.end() ? std::optional<int>{port} : std::nullopt;
}

bool IsHostCharacter(unsigned char c)
{
    return std::isalnum(c) || c == '.' || c == '-' || c == '_' || c == ':';
}

} // namespace

std::optional<HostAndPort> HostAndPort::Parse(std::string_view text, std::optional<int> defaultPort)
{
    const bool bracketed = TakePrefix(text, "[");
    // Without brackets the host ends at the first colon, so "::1" has an empty host and is
    // refused, while "[::1]:80" gives "::1" and leaves "]:80".
    const std::string_view host = text.substr(0, text.find(bracketed ? ']' : ':'));
    text.remove_prefix(host.size());
    if (host.empty() || !std::ranges::all_of(host, IsHostCharacter) || (bracketed && !TakePrefix(text, "]")))
        return {};

    const std::optional<int> port = text.empty() ? defaultPort : TakePrefix(text, ":") ? ParsePort(text) : std::nullopt;
    if (!port)
        return {};
    return HostAndPort{std::string{host}, *port};
}

bool HostAndPort::IsLoopback() const
{
    // The shift leaves the first byte, so all of 127.x.x.x counts.
    if (in_addr address{}; inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    if (in6_addr address{}; inet_pton(AF_INET6, host.c_str(), &address) == 1)
        return IN6_IS_ADDR_LOOPBACK(&address);
    return host == "localhost";
}

std::string HostAndPort::ToString() const
{
    return (host.find(':') == std::string::npos ? host : '[' + host + ']') + ':' + std::to_string(port);
}

std::optional<ServerUrl> ServerUrl::Parse(std::string_view text)
{
    const bool secure = TakePrefix(text, "https://");
    if (!secure && !TakePrefix(text, "http://"))
        return {};
    if (text.ends_with('/'))
        text.remove_suffix(1);

    const auto address = HostAndPort::Parse(text, secure ? httpsPort : httpPort);
    if (!address)
        return {};
    return ServerUrl{secure, *address};
}
