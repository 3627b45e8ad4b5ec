#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Task.h"

#include <functional>
#include <vector>

class CloudConnection;

/// An account that has been signed in to. Every sign-in makes a new one.
struct CloudUser {
    std::string userId;
    std::string displayName;
    std::string token;
};

using UserHandle = std::shared_ptr<CloudUser>;

/// E-mail accounts. One user at most is signed in, and stays so across scene loads until the game quits.
class AccountService {
public:
    explicit AccountService(CloudConnection& connection) : connection(connection) {}

    const UserHandle& CurrentUser() const { return currentUser; }

    /// Calls the handler at the start of the frame after the current user has changed, for as long as its owner lives.
    /// An owner has one handler.
    void SubscribeStateChanged(Ref<Component> owner, std::function<void()> handler);

    Task<UserHandle> SignIn(const std::string& email, const std::string& password);
    Task<UserHandle> CreateUser(const std::string& email, const std::string& password); ///< Also signs in.
    Task<> UpdateProfile(const UserHandle& user, const std::string& displayName);
    Task<> DeleteUser(const UserHandle& user); ///< With all that the user has stored.
    void SignOut();

    void NotifySubscribers();

private:
    struct Subscription {
        Ref<Component> owner;
        std::function<void()> handler;
    };

    Task<UserHandle> RequestUser(std::string_view route, const std::string& email, const std::string& password);
    void SetCurrentUser(UserHandle user);

    CloudConnection& connection;
    UserHandle currentUser;
    std::vector<Subscription> subscriptions;
    bool stateChanged = false;
};
