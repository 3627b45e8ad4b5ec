#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

/// Why the account service has turned a request down.
enum class AuthError {
    InvalidEmail,
    WrongPassword,
    UserNotFound,
    MissingEmail,
    MissingPassword,
    WeakPassword,
    EmailAlreadyInUse,
    AccountExistsWithDifferentCredentials,
    TooManyRequests,
};

struct TaskError {
    std::string message;
    std::optional<AuthError> kind; ///< None when the trouble lies elsewhere, such as in the network.
};

/// The outcome of a request that is under way. It completes on the main thread, at the start of a later frame. Copies
/// share one outcome, and dropping them all does not call the request off.
template <class T = std::monostate>
class Task {
public:
    bool IsCompleted() const { return outcome->index() != 0; }
    bool IsFaulted() const { return std::holds_alternative<TaskError>(*outcome); }
    const T& Result() const { return std::get<T>(*outcome); }
    const TaskError& Error() const { return std::get<TaskError>(*outcome); }

    void Succeed(T result = {}) const { *outcome = std::move(result); }
    void Fail(const TaskError& error) const { *outcome = error; }

private:
    struct Pending {};
    using Outcome = std::variant<Pending, T, TaskError>;

    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
};
