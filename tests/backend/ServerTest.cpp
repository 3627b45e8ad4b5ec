/*
 * Starts the real server as a process of its own and checks that it withstands broken requests,
 * kills and a crowd, and that clients check its certificate. RemotePlayer speaks to it as a game
 * would, while RawConnection sends any bytes at all and reads back just the status. Tests that
 * send garbage finish with a normal save and a clean end on SIGTERM, to show that the server still
 * works. The kill test restarts the server and compares what it kept with what it had
 * acknowledged.
 */
#include "backend/HttpClient.h"
#include "support/CloudCaller.h"
#include "support/CloudServer.h"
#include "support/Files.h"
#include "support/Trials.h"

#include <arpa/inet.h>

#include <csignal>
#include <future>
#include <latch>

using namespace std::chrono_literals;
using Json = nlohmann::json;

namespace {

/// A player with a line of their own.
struct RemotePlayer : private HttpClient, CloudCaller {
    // Bases are built in the order in which the struct names them, so the HttpClient is complete
    // before CloudCaller is handed it.
    explicit RemotePlayer(const std::string& url)
        : HttpClient(ServerUrl::Parse(url).value(), 60s), CloudCaller(static_cast<HttpClient&>(*this))
    {
    }

    /// As many writes as the game's save, all of that value.
    std::string Save(const std::string& value)
    {
        // All 80 writes go out in one request, from items/0/rank to items/79/rank. Tests rely on
        // this to tell a whole save from a partial one.
        std::vector<Json> writes;
        for (int i = 0; i < 80; ++i)
            writes.push_back(Write(Own({"items", std::to_string(i), "rank"}), value));
        return Use(writes);
    }
};

/// A connection on which anything can be sent.
class RawConnection {
public:
    // SOCK_CLOEXEC keeps the descriptor out of programs that the test process starts, which would
    // otherwise hold the connection open.
    explicit RawConnection(int port) : descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~RawConnection() { close(descriptor); }

    /// The status of the reply, or 0 when the server just hangs up.
    int Exchange(std::string_view bytes) const
    {
        // The server may hang up before it has read everything; without MSG_NOSIGNAL the SIGPIPE
        // would then end the whole test run.
        send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // Ends the sending side, so that a request shorter than it claims, such as one byte of an
        // announced 100, is seen as cut off instead of being waited for.
        shutdown(descriptor, SHUT_WR);
        // The text has the length of a status line up to its code, and recv writes over it.
        // "HTTP/1.1 413" gives 413, while a connection closed without a reply leaves the zeros and
        // gives 0.
        std::string start = "HTTP/1.1 000";
        recv(descriptor, start.data(), start.size(), MSG_WAITALL);
        return std::stoi(start.substr(start.find(' ')));
    }

private:
    int descriptor;
};

std::string Post(std::string_view route, const std::string& body, const std::string& headers = "")
{
    // Extra headers must each end in \r\n, as Content-Length follows them directly. The length is
    // the true size of the body.
    return fmt::format("POST {} HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}", route, headers, body.size(), body);
}

TEST(Server, MalformedAndOversizedRequestsGetAnErrorAndItStaysUp)
{
    CloudServer server;
    RemotePlayer ada{server.Url()};
    ASSERT_EQ(ada.Create("ada@example.com"), "ok");
    const std::string bearer = "Authorization: Bearer " + ada.token + "\r\n";

    // The last three rows are written out by hand because Post would give them a correct length.
    const std::pair<std::string, int> cases[] = {
        {"nonsense\r\n\r\n", 400},
        {"GET /v1/tree HTTP/1.1\r\n\r\n", 405},
        {Post("/v1/nowhere", "{}"), 404},
        {Post("/" + std::string(8000, 'a'), "{}"), 404},
        {Post(Route::tree, "{}"), 401},
        {Post(Route::tree, "{\"operations\": 1}", bearer), 400},
        {Post(Route::signIn, ""), 400},
        {Post(Route::signIn, "{\"email\": 1}"), 400},
        {Post(Route::signIn, "{\"email\": \"\xff\"}"), 400},
        {Post(Route::signIn, std::string(200'000, '[')), 400},
        {Post(Route::signIn, std::string(2'000'000, ' ')), 413},
        {Post(Route::signIn, "{}", "Content-Encoding: gzip\r\n"), 400},
        {Post(Route::signIn, "{}", "X: " + std::string(2'000'000, 'x') + "\r\n"), 400},
        {"POST /v1/tree HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nffffffffff\r\n", 400},
        {"POST /v1/tree HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 413},
        {"POST /v1/tree HTTP/1.1\r\nContent-Length: 100\r\n\r\n{", 400},
    };
    for (const auto& [request, status] : cases)
        EXPECT_EQ(RawConnection{server.Port()}.Exchange(request), status) << request.substr(0, 100);

    // Says nothing and stays open to the end of the test, so an idle connection must hold up
    // neither another player's save nor the shutdown.
    const RawConnection silent{server.Port()};
    EXPECT_EQ(ada.Save("1"), "ok");
    EXPECT_EQ(server.End(SIGTERM), 0);
}

/// Puts something unexpected in place of one value, at any depth.
void MutateValue(RandomStream& random, Json& value)
{
    // Goes down one level at a time into a random child, or stops and replaces the whole
    // structure. The size is the upper bound for the index, so Int must leave that bound out or
    // the step would land on end(). An empty structure has no child and is replaced itself.
    if (value.is_structured() && !value.empty() && random.Int(0, 4) > 0)
        return MutateValue(random, *std::next(value.begin(), random.Int(0, static_cast<int>(value.size()))));

    static const Json oddValues =
        Json::parse(R"([null, true, -1, 1e308, "", "..", "a/b", "%", "'", "a\u0000b", "ñ", "a",
                                                  "users", [], [[]], {}, {"path": []}])");
    // Long texts and long arrays are the rarer choice. The array is filled with copies of the
    // value before the next line overwrites it.
    const Json repeated[] = {std::string(random.Int(60, 1100), 'x'), Json::array_t(random.Int(2, 1100), value)};
    value = random.Int(0, 5) == 0 ? Pick(random, repeated) : Pick(random, oddValues);
}

TEST(Server, MutatedRequestsNeverBringItDown)
{
    CloudServer server;
    RemotePlayer ada{server.Url()};
    ASSERT_EQ(ada.Create("ada@example.com"), "ok");
    const std::string headers = "Authorization: Bearer " + ada.token + "\r\nAccept-Encoding: gzip\r\n";

    // The address is incomplete, so that hashing passwords does not take all the time.
    const Json account{{"email", "ada@"}, {"password", "secret"}};
    const Json operations{{"operations", {ada.Write(ada.Own({"a", "b"}), "1"), ada.Read(ada.Own())}}};
    // The tree route stands here twice, so it is picked twice as often as each of the others.
    const std::pair<std::string_view, Json> sound[] = {{Route::tree, operations},
                                                       {Route::tree, operations},
                                                       {Route::createAccount, account},
                                                       {Route::signIn, account},
                                                       {Route::updateProfile, {{"displayName", "Ada"}}}};
    for (const int seed : TrialSeeds(2000)) {
        RandomStream random(seed);
        // Binds to a copy, so the changes of one trial do not leak into the next.
        auto [route, body] = Pick(random, sound);
        // A changed value still travels in a correct HTTP request and reaches the code behind the
        // JSON parser. Otherwise the bytes of the finished request are changed, headers and length
        // included.
        const bool wellFormed = random.Int(0, 2) == 0;
        if (wellFormed)
            MutateValue(random, body);
        std::string request = Post(route, body.dump(), headers);
        if (!wellFormed)
            MutateBytes(random, request);
        // A hang-up counts as 0 and passes; a status of 500 or more does not. The seed in the
        // message is enough to repeat the trial.
        ASSERT_LT(RawConnection{server.Port()}.Exchange(request), 500) << "seed " << seed << "\n" << request;
    }

    EXPECT_EQ(ada.Save("1"), "ok");
    EXPECT_EQ(server.End(SIGTERM), 0);
}

TEST(Server, WhatWasAcknowledgedSurvivesAKillAndNoSaveIsLeftHalfDone)
{
    CloudServer server;
    RemotePlayer ada{server.Url()};
    ada.Create("ada@example.com");

    // Counted up by the saving thread and read here, hence atomic.
    std::atomic<int> acknowledged = 0;
    for (int kills = 1; kills <= 10; ++kills) {
        // Asks for more new saves in each round, one in the first and ten in the last, so the
        // kills hit the server at different moments.
        const int target = acknowledged + kills;
        auto saving = std::async(std::launch::async, [&] {
            while (ada.Save(std::to_string(acknowledged + 1)) == "ok")
                ++acknowledged;
        });
        // The wait doubles as a short sleep. It also ends the loop when saving stops early, as the
        // target would then stay out of reach for good.
        while (acknowledged < target && saving.wait_for(kills * 1ms) != std::future_status::ready) {
        }
        server.End(SIGKILL);
        // Joins the thread, which ends at its first save without an ok; from here on the count
        // stands still.
        saving.get();
        server.Start();

        const Json items = ada.Node().at("items");
        ASSERT_EQ(items.size(), 80u);
        // The stored number may be one ahead: with 7 acknowledged, save 8 may have been written
        // just before the kill cut off its answer.
        EXPECT_GE(std::stoi(items["0"]["rank"].get<std::string>()), acknowledged);
        // Equal ranks in all 80 items mean that they come from one and the same save.
        EXPECT_EQ(std::count(items.begin(), items.end(), items["0"]), 80);
    }

    EXPECT_FALSE(FolderHolds(server.Folder(), CloudCaller::password));
    EXPECT_FALSE(FolderHolds(server.Folder(), ada.token));
    // The hash prefix has to be there, which also proves that the two searches above looked
    // through the right files.
    EXPECT_TRUE(FolderHolds(server.Folder(), "$argon2id$"));
}

TEST(Server, HundredPlayersRegisterAndSaveAtOnce)
{
    constexpr int playerCount = 100;
    CloudServer server;
    // Holds the players back until the last one has registered, so that their saves start
    // together. This needs a thread for each, which std::launch::async provides; with fewer the
    // latch would wait forever.
    std::latch allRegistered{playerCount};
    std::vector<std::future<Json>> ranks;
    for (int i = 0; i < playerCount; ++i)
        ranks.push_back(std::async(std::launch::async, [&, i] {
            RemotePlayer player{server.Url()};
            player.Create(fmt::format("player{}@example.com", i));
            allRegistered.arrive_and_wait();
            EXPECT_EQ(player.Save(std::to_string(i)), "ok");
            return player.Node().at("items").at("79").at("rank");
        }));

    for (int i = 0; i < playerCount; ++i)
        EXPECT_EQ(ranks[i].get(), std::to_string(i));

#ifndef __SANITIZE_ADDRESS__
    // By that figure one hash takes 19 megabytes, so 250 leaves room for about 13 at a time.
    // AddressSanitizer needs memory of its own, so the check is left out there.
    EXPECT_LT(server.PeakMegabytes(), 250) << "a hundred password hashes at once would take 1900";
#endif
}

TEST(Server, ClientTrustsOnlyAKnownCertificateForTheRightHost)
{
    const CloudServer server{CloudServer::Scheme::SelfSignedHttps};
    // Fails because nothing vouches for the self-signed certificate yet; the next line fails
    // because it speaks plain HTTP to a port that expects TLS.
    EXPECT_EQ(RemotePlayer{server.Url()}.Create("ada@example.com"), "unanswered");
    EXPECT_EQ(RemotePlayer{fmt::format("http://127.0.0.1:{}", server.Port())}.Create("ada@example.com"), "unanswered");

    // From here on the certificate is known, so what still fails for localhost is the host name,
    // which it does not cover.
    setenv("SSL_CERT_FILE", server.Certificate().c_str(), 1);
    EXPECT_EQ(RemotePlayer{fmt::format("https://localhost:{}", server.Port())}.Create("ada@example.com"), "unanswered");
    RemotePlayer ada{server.Url()};
    EXPECT_EQ(ada.Create("ada@example.com"), "ok");
    EXPECT_EQ(ada.Save("1"), "ok");
    // The variable belongs to the whole process and would make later tests trust this certificate
    // too.
    unsetenv("SSL_CERT_FILE");
}

} // namespace
