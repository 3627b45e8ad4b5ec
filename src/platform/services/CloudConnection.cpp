/*
 * Sends queued calls to the worker and hands each reply to the waiters of its call. Update takes
 * replies from the front of `sent` and stops at the first call without one, so calls complete in
 * the order of sending. Only then does it send what is queued, including what was added while
 * replies were being handled.
 */
#include "platform/services/CloudConnection.h"

#include "backend/ShallowJson.h"

#include <fmt/core.h>

using nlohmann::json;

namespace {

constexpr std::pair<Refusal, AuthError> errorKinds[] = {
    {Refusals::missingEmail, AuthError::MissingEmail},       {Refusals::invalidEmail, AuthError::InvalidEmail},
    {Refusals::missingPassword, AuthError::MissingPassword}, {Refusals::weakPassword, AuthError::WeakPassword},
    {Refusals::wrongCredentials, AuthError::WrongPassword},  {Refusals::invalidToken, AuthError::UserNotFound},
    {Refusals::emailInUse, AuthError::EmailAlreadyInUse},    {Refusals::throttled, AuthError::TooManyRequests},
};

constexpr int deepestReply = CloudLimit::depth + 2; // A whole tree, in the list of results, in the reply.

TaskError ErrorOf(const CloudReply& reply, const json& answer)
{
    if (!reply.trouble.empty())
        return {"no answer from the cloud: " + reply.trouble};

    const auto field = answer.find("error");
    const std::string code = field != answer.end() && field->is_string() ? field->get<std::string>() : "unknown";
    // The code comes from the reply, so at most 40 characters of it are shown. One that is not in
    // the table leaves the kind at its default.
    TaskError error{fmt::format("the cloud answered {} {:.40}", reply.status, code)};
    for (const auto& [refusal, kind] : errorKinds)
        if (refusal.code == code)
            error.kind = kind;
    return error;
}

} // namespace

void CloudConnection::Update()
{
    while (!sent.empty()) {
        const std::optional<CloudReply> reply = worker->TakeReply(*sent.front().job);
        if (!reply)
            break;
        // The call stays in the deque while its waiters run. New requests go to `unsent`, so this
        // reference remains valid.
        Complete(sent.front(), *reply);
        sent.pop_front();
    }

    for (Call& call : std::exchange(unsent, {}))
        Send(std::move(call));
}

CloudConnection::Call& CloudConnection::BatchFor(const std::string& token)
{
    // Only the last unsent call can be joined, or an operation would overtake a request made in
    // between: tree, sign-out, tree makes three calls.
    const bool canJoin = !unsent.empty() && unsent.back().route == Route::tree && unsent.back().token == token &&
                         unsent.back().waiters.size() < CloudLimit::operations;
    if (!canJoin)
        unsent.push_back({std::string{Route::tree}, token});
    return unsent.back();
}

void CloudConnection::Send(Call call)
{
    if (!worker)
        worker.emplace(makeEndpoint);

    // With `replace`, text that is not valid UTF-8 gets replacement characters; by default dump
    // would throw.
    std::string body = call.body.dump(-1, ' ', false, json::error_handler_t::replace);
    call.job = worker->Post({call.route, call.token, std::move(body)}, std::chrono::steady_clock::now() + timeout);
    sent.push_back(std::move(call));
}

void CloudConnection::Complete(const Call& call, const CloudReply& reply)
{
    const auto failAll = [&](const TaskError& error) {
        for (const Waiter& waiter : call.waiters)
            waiter.fail(error);
    };
    const TaskError unreadable{"the cloud's answer cannot be read"};

    // Parsed before the status is looked at, since a refusal carries its code in the body.
    const json answer = ParseShallowJson(reply.body, deepestReply);
    if (reply.status != CloudReply::ok)
        return failAll(ErrorOf(reply, answer));
    if (!answer.is_object())
        return failAll(unreadable);

    try {
        // Results match operations by position: the third waiter gets results[2]. If the list is
        // missing or too short, at() throws.
        for (size_t i = 0; i < call.waiters.size(); ++i)
            call.waiters[i].succeed(call.route == Route::tree ? answer.at("results").at(i) : answer);
    } catch (const json::exception&) {
        failAll(unreadable);
    }
}
