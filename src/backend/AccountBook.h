#pragma once

#include "backend/CloudStore.h"
#include "backend/Secrets.h"
#include "backend/SignInThrottle.h"

/// What a caller gets for the right password.
struct AccountGrant {
    std::string userId;
    std::string displayName;
    std::string token;
};

/// The e-mail accounts and the tokens that stand for them. Every operation throws a `Refusal` when it says no.
class AccountBook {
public:
    using Moment = std::chrono::sys_seconds;

    explicit AccountBook(CloudStore& store) : store(store) {}

    AccountGrant Create(const std::string& email, const std::string& password, Moment now);
    AccountGrant SignIn(const std::string& email, const std::string& password, Moment now);

    /// The identifier of the token's user.
    std::string Authenticate(const std::string& token, Moment now);
    void Revoke(const std::string& token);
    void SetDisplayName(const std::string& userId, const std::string& displayName);
    void Delete(const std::string& userId);

private:
    CloudStore& store;
    PasswordHasher hasher;
    SignInThrottle throttle;
};
