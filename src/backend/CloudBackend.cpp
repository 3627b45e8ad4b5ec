/*
 * Takes a request from its route to a finished reply: it parses the JSON body, checks the token
 * where the route needs one, and runs the account or tree operation. Steps that fail throw, and
 * `Call` turns what they throw into replies. Accounts and tree share one store, whose transaction
 * makes a batch of tree operations succeed or fail as a whole.
 */
#include "backend/CloudBackend.h"

#include "backend/AccountBook.h"
#include "backend/ShallowJson.h"
#include "backend/UserTree.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

/// The keys of an operation's path lie deepest.
constexpr int deepestBody = 4;

json ParseBody(const std::string& text)
{
    if (text.size() > CloudLimit::requestBytes)
        throw Refusals::tooLarge;

    // A tree request such as {"operations":[{"path":["a"]}]} uses all four levels. A discarded
    // result is no object either, so the next test also catches broken and overly deep text.
    json body = ParseShallowJson(text, deepestBody);
    if (!body.is_object())
        throw Refusals::malformed;
    return body;
}

json Describe(const AccountGrant& grant)
{
    return {{"userId", grant.userId}, {"displayName", grant.displayName}, {"token", grant.token}};
}

const json::array_t& ListAt(const json& object, const char* key)
{
    // A missing key or a value that is no list throws a JSON exception, which `Call` reports as
    // malformed.
    return object.at(key).get_ref<const json::array_t&>();
}

} // namespace

class CloudBackend::Routes {
public:
    explicit Routes(const std::filesystem::path& file) : store(file), accounts(store) {}

    json Answer(const CloudRequest& request, AccountBook::Moment now)
    {
        // These run only where a route calls them. The tree and profile routes call `caller`
        // first, so a bad token is refused before the body is parsed.
        const auto body = [&] { return ParseBody(request.body); };
        const auto caller = [&] { return accounts.Authenticate(request.token, now); };

        if (request.route == Route::createAccount)
            return Grant(&AccountBook::Create, body(), now);
        if (request.route == Route::signIn)
            return Grant(&AccountBook::SignIn, body(), now);
        if (request.route == Route::tree)
            return UseTree(caller(), request.body);

        if (request.route == Route::updateProfile)
            UpdateProfile(caller(), request.body);
        else if (request.route == Route::deleteAccount)
            accounts.Delete(caller());
        else if (request.route == Route::signOut)
            accounts.Revoke(request.token);
        else
            throw Refusals::unknownRoute;
        return json::object();
    }

private:
    json Grant(decltype(&AccountBook::SignIn) operation, const json& body, AccountBook::Moment now)
    {
        // A missing key becomes an empty string for the operation to judge, but a value that is no
        // string throws.
        return Describe((accounts.*operation)(body.value("email", ""), body.value("password", ""), now));
    }

    void UpdateProfile(const std::string& userId, const std::string& text)
    {
        accounts.SetDisplayName(userId, ParseBody(text).at("displayName").get<std::string>());
    }

    json UseTree(const std::string& userId, const std::string& text)
    {
        const json body = ParseBody(text);
        const json::array_t& operations = ListAt(body, "operations");
        if (operations.size() > CloudLimit::operations)
            throw Refusals::tooLarge;

        json results = json::array();
        store.Transact([&](SQLite::Database& database) {
            UserTree tree{database, userId};
            for (const json& operation : operations)
                results.push_back(Apply(tree, operation));
            // The size is checked after the last operation but inside the transaction, so a throw
            // here also undoes the writes.
            tree.CheckSize();
        });
        return {{"results", std::move(results)}};
    }

    static json Apply(UserTree& tree, const json& operation)
    {
        const auto keys = operation.at("path").get<UserTree::Keys>();
        // Having a "value" is what makes an operation a write. A write yields null, which keeps
        // each result at the index of its operation.
        if (!operation.contains("value"))
            return tree.Read(keys);
        tree.Write(keys, operation.at("value").get<std::string>());
        return nullptr;
    }

    // Must stay above `accounts`, which is built from it.
    CloudStore store;
    AccountBook accounts;
};

CloudBackend::CloudBackend(const std::filesystem::path& file, Clock clock)
    : routes(std::make_unique<Routes>(file)), clock(std::move(clock))
{
}

CloudBackend::~CloudBackend() = default;

CloudReply CloudBackend::Call(const CloudRequest& request)
{
    // The order of the handlers matters: JSON exceptions are standard exceptions too, and the last
    // handler would put their text in the log.
    try {
        return {CloudReply::ok, routes->Answer(request, std::chrono::floor<std::chrono::seconds>(clock())).dump()};
    } catch (const Refusal& refusal) {
        return CloudReply::For(refusal);
    } catch (const json::exception&) {
        // Its text may quote the body, and with it a password.
        return CloudReply::For(Refusals::malformed);
    } catch (const std::exception& error) {
        CloudReply reply = CloudReply::For(Refusals::internal);
        reply.trouble = error.what();
        return reply;
    }
}
