#pragma once

#include "backend/Protocol.h"

#include <nlohmann/json.hpp>

#include <vector>

/// Speaks to the cloud service as one player would, without the game.
class CloudCaller {
public:
    using Json = nlohmann::json;
    using Keys = std::vector<std::string>;

    static constexpr const char* password = "correct horse";

    std::string userId;
    std::string token;
    Json answer; ///< To the last call.

    explicit CloudCaller(CloudEndpoint& endpoint) : endpoint(endpoint) {}

    /// "ok", or the error's code.
    std::string Call(std::string_view route, const Json& body)
    {
        const CloudReply reply = endpoint.Call({std::string{route}, token, body.dump()});
        if (reply.status == CloudReply::unanswered)
            return "unanswered";
        answer = Json::parse(reply.body);
        if (answer.contains("token")) {
            token = answer["token"];
            userId = answer["userId"];
        }
        return answer.value("error", "ok");
    }

    std::string Create(const std::string& email, const std::string& secret = password)
    {
        return Call(Route::createAccount, {{"email", email}, {"password", secret}});
    }

    std::string SignIn(const std::string& email, const std::string& secret = password)
    {
        return Call(Route::signIn, {{"email", email}, {"password", secret}});
    }

    std::string Use(const std::vector<Json>& operations) { return Call(Route::tree, {{"operations", operations}}); }

    /// The path of those keys under the player's own node.
    Keys Own(Keys keys = {}) const
    {
        keys.insert(keys.begin(), {"users", userId});
        return keys;
    }

    static Json Read(const Keys& path) { return {{"path", path}}; }
    static Json Write(const Keys& path, const std::string& value) { return {{"path", path}, {"value", value}}; }

    /// All that the player has stored, or the error's code.
    Json Node()
    {
        const std::string outcome = Use({Read(Own())});
        return outcome == "ok" ? answer["results"][0] : Json(outcome);
    }

private:
    CloudEndpoint& endpoint;
};
