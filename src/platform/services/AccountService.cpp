/*
 * Keeps the signed-in user and turns account operations into requests on the cloud connection.
 * Replies change the user through SetCurrentUser, which raises a flag; NotifySubscribers later
 * lowers it and calls the handlers, so several changes between two calls of it give one
 * notification.
 */
#include "platform/services/AccountService.h"

#include "platform/scene/Scene.h"
#include "platform/services/CloudConnection.h"

using nlohmann::json;

void AccountService::SubscribeStateChanged(Ref<Component> owner, std::function<void()> handler)
{
    // Entries whose owner is gone are dropped here too, so they do not pile up.
    std::erase_if(subscriptions, [&](const Subscription& old) { return !old.owner || old.owner == owner; });
    subscriptions.push_back({owner, std::move(handler)});
}

Task<UserHandle> AccountService::SignIn(const std::string& email, const std::string& password)
{
    return RequestUser(Route::signIn, email, password);
}

Task<UserHandle> AccountService::CreateUser(const std::string& email, const std::string& password)
{
    return RequestUser(Route::createAccount, email, password);
}

Task<> AccountService::UpdateProfile(const UserHandle& user, const std::string& displayName)
{
    // The handle is captured by value and keeps the user alive until the reply, even after a
    // sign-out.
    const auto rename = [user, displayName](const json&) {
        user->displayName = displayName;
        return std::monostate{};
    };
    return connection.Request<std::monostate>(Route::updateProfile, user->token, {{"displayName", displayName}},
                                              rename);
}

Task<> AccountService::DeleteUser(const UserHandle& user)
{
    const auto forget = [this, user](const json&) {
        // Another user may have signed in before the reply came, and must stay.
        if (currentUser == user)
            SetCurrentUser(nullptr);
        return std::monostate{};
    };
    return connection.Request<std::monostate>(Route::deleteAccount, user->token, json::object(), forget);
}

void AccountService::SignOut()
{
    // The player is signed out whether or not the server hears of it; the token expires anyway.
    if (currentUser)
        connection.Request(Route::signOut, currentUser->token, json::object());
    SetCurrentUser(nullptr);
}

void AccountService::NotifySubscribers()
{
    // Lowered before the handlers run, so that a change made by a handler is reported by the next
    // call.
    if (!std::exchange(stateChanged, false))
        return;
    // Walks a copy, since a handler may subscribe and so change the list.
    for (const Subscription& subscription : std::vector{subscriptions})
        if (subscription.owner && !subscription.owner->IsDestroyed())
            Scene::Guard(*subscription.owner, subscription.handler);
}

Task<UserHandle> AccountService::RequestUser(std::string_view route, const std::string& email,
                                             const std::string& password)
{
    const auto adopt = [this](const json& grant) {
        // A missing field makes at() throw before SetCurrentUser is reached, so the earlier user
        // stays.
        SetCurrentUser(
            std::make_shared<CloudUser>(CloudUser{grant.at("userId"), grant.at("displayName"), grant.at("token")}));
        return currentUser;
    };
    return connection.Request<UserHandle>(route, "", {{"email", email}, {"password", password}}, adopt);
}

void AccountService::SetCurrentUser(UserHandle user)
{
    currentUser = std::move(user);
    stateChanged = true;
}
