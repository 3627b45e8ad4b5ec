#pragma once

#include <string>
#include <string_view>

// What the game and the cloud service say to each other. docs/cloud.md describes the bodies.

namespace Route {
constexpr std::string_view createAccount = "/v1/account/create";
constexpr std::string_view signIn = "/v1/account/sign-in";
constexpr std::string_view signOut = "/v1/account/sign-out";
constexpr std::string_view updateProfile = "/v1/account/profile";
constexpr std::string_view deleteAccount = "/v1/account/delete";
constexpr std::string_view tree = "/v1/tree";
} // namespace Route

namespace CloudLimit {
constexpr size_t requestBytes = 256 * 1024;
constexpr size_t replyBytes = 4 * 1024 * 1024;
constexpr size_t operations = 1000; ///< In one request to the tree.
constexpr size_t keyBytes = 64;
constexpr size_t depth = 8;
constexpr size_t valueBytes = 1024;
constexpr size_t userBytes = 128 * 1024;  ///< All of one user's paths and values.
constexpr size_t readBytes = 1024 * 1024; ///< All that one request reads.
constexpr size_t emailBytes = 254;
constexpr size_t shortestPassword = 6;
constexpr size_t passwordBytes = 1024;
constexpr size_t displayNameBytes = 64;
} // namespace CloudLimit

/// One way in which a request is turned down. It is thrown inside the service, and reaches the caller as a reply.
struct Refusal {
    int status;
    std::string_view code;
};

namespace Refusals {
constexpr Refusal malformed{400, "malformed"};
constexpr Refusal missingEmail{400, "missing-email"};
constexpr Refusal invalidEmail{400, "invalid-email"};
constexpr Refusal missingPassword{400, "missing-password"};
constexpr Refusal weakPassword{400, "weak-password"};
constexpr Refusal invalidPath{400, "invalid-path"};
constexpr Refusal wrongCredentials{401, "wrong-credentials"};
constexpr Refusal invalidToken{401, "invalid-token"};
constexpr Refusal forbidden{403, "forbidden"};
constexpr Refusal unknownRoute{404, "unknown-route"};
constexpr Refusal wrongMethod{405, "wrong-method"};
constexpr Refusal emailInUse{409, "email-in-use"};
constexpr Refusal tooLarge{413, "too-large"};
constexpr Refusal throttled{429, "throttled"};
constexpr Refusal internal{500, "internal"};
} // namespace Refusals

struct CloudRequest {
    std::string route;
    std::string token; ///< Empty before a sign-in.
    std::string body;
};

struct CloudReply {
    static constexpr int ok = 200;
    static constexpr int unanswered = 0; ///< The service was not reached.

    int status = ok;
    std::string body;
    std::string trouble; ///< What went wrong on this side of the wire, for the log. It is never sent.

    static CloudReply For(const Refusal& refusal)
    {
        return {refusal.status, R"({"error":")" + std::string{refusal.code} + R"("})"};
    }
};

/// Something that answers requests: the service itself, or a line to it.
class CloudEndpoint {
public:
    virtual ~CloudEndpoint() = default;

    /// Blocks until there is an answer. Failures are replies too.
    virtual CloudReply Call(const CloudRequest& request) = 0;

    /// Makes a call that waits for the network on another thread give up.
    virtual void Interrupt() {}
};
