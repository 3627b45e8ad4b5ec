/*
 * Runs the cloud backend inside the test's own process and checks its answers about accounts,
 * tokens, paths and limits. The fixture gives each of its tests a fresh database, a clock that
 * stands still until the test moves it, and two callers, so that one player can try to reach what
 * belongs to the other. Requests go through these callers, which hand back a short text such as ok
 * or forbidden. The JSON and address parsers are tested at the end without the fixture.
 */
#include "backend/Address.h"
#include "backend/CloudBackend.h"
#include "backend/ShallowJson.h"
#include "support/CloudCaller.h"
#include "support/CloudServer.h"

using namespace std::chrono_literals;
using Json = nlohmann::json;

namespace {

class Backend : public testing::Test {
protected:
    // Uses EXPECT because the ASSERT macros return from the function, which a constructor does not
    // allow.
    Backend() { EXPECT_EQ(ada.Create("ada@example.com"), "ok"); }

    // The order of the members matters: the backend needs the folder and the clock when it is
    // built, the callers need the backend, and destruction runs the other way round.
    TemporaryFolder folder;
    std::chrono::system_clock::time_point now{1'700'000'000s};
    // The lambda reads the member at each call, so adding to now is enough to let time pass for
    // the backend.
    CloudBackend backend{folder.path / "cloud.db", [this] { return now; }};
    CloudCaller ada{backend};
    CloudCaller eve{backend};
};

TEST_F(Backend, AccountsRefuseWhatIsMissingMalformedOrTaken)
{
    // The two answers differ where only creation judges the password: "short" is too weak for a
    // new account, but at sign-in it is simply wrong. The length 17 keeps the null character and
    // the x behind the 15 characters of the address, which a plain C string would lose. The last
    // row shows that capitals and a trailing space still mean Ada's account.
    const struct {
        std::string email, password, creation, signIn;
    } cases[] = {
        {"", "secret", "missing-email", "missing-email"},
        {"eve", "secret", "invalid-email", "invalid-email"},
        {"eve@a@b.org", "secret", "invalid-email", "invalid-email"},
        {std::string{"ada@example.com\0x", 17}, "secret", "invalid-email", "invalid-email"},
        {std::string(300, 'e') + "@b.org", "secret", "invalid-email", "invalid-email"},
        {"eve@b.org", "", "missing-password", "missing-password"},
        {"eve@b.org", "short", "weak-password", "wrong-credentials"},
        {"eve@b.org", std::string(2000, 'x'), "too-large", "too-large"},
        {"ada@example.com", "another", "email-in-use", "wrong-credentials"},
        {"ADA@Example.com ", CloudCaller::password, "email-in-use", "ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.email);
        EXPECT_EQ(eve.Create(c.email, c.password), c.creation);
        EXPECT_EQ(eve.SignIn(c.email, c.password), c.signIn);
    }
}

TEST_F(Backend, GuessingIsSlowedToOneTryAMinuteForThatAddressOnly)
{
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(eve.SignIn("ada@example.com", "guess"), "wrong-credentials");
    // The sixth try is refused although its password is right, and the capitals do not open a
    // second count. An address without an account answers like a wrong password, so the answer
    // does not tell which addresses exist.
    EXPECT_EQ(eve.SignIn("ADA@example.com"), "throttled");
    EXPECT_EQ(eve.SignIn("eve@example.com"), "wrong-credentials");

    // After 61 seconds one more guess is let through, and the one straight after it is throttled
    // again.
    now += 61s;
    EXPECT_EQ(eve.SignIn("ada@example.com", "guess"), "wrong-credentials");
    EXPECT_EQ(eve.SignIn("ada@example.com", "guess"), "throttled");

    now += 61s;
    // A right password clears the count, or the second sign-in within the same minute would be
    // throttled.
    EXPECT_EQ(ada.SignIn("ada@example.com"), "ok");
    EXPECT_EQ(ada.SignIn("ada@example.com"), "ok");
}

TEST_F(Backend, TokenEndsWithTimeSignOutOrItsAccount)
{
    ASSERT_EQ(ada.Use({ada.Write(ada.Own({"a"}), "1")}), "ok");
    // The token still works after 23 hours and no longer after 25, so its life ends somewhere
    // between the two.
    now += 23h;
    EXPECT_EQ(ada.Node(), (Json{{"a", "1"}}));
    now += 2h;
    EXPECT_EQ(ada.Node(), "invalid-token");

    ada.SignIn("ada@example.com");
    ada.Call(Route::signOut, Json::object());
    EXPECT_EQ(ada.Node(), "invalid-token");

    ada.SignIn("ada@example.com");
    EXPECT_EQ(ada.Call(Route::deleteAccount, Json::object()), "ok");
    EXPECT_EQ(ada.Node(), "invalid-token");
    EXPECT_EQ(ada.Create("ada@example.com"), "ok");
    // The new account has the old address but starts with an empty node: the "a" written above
    // went with the deleted account.
    EXPECT_EQ(ada.Node(), nullptr);
}

TEST_F(Backend, NoPathOrTokenReachesAnotherPlayersNode)
{
    ada.Use({ada.Write(ada.Own({"coin"}), "7")});
    eve.Create("eve@example.com");

    // Covers whole branches above a player, Ada's own node, other spellings of the first key,
    // wildcards and SQL in a key, and separators or null characters that would join two
    // identifiers into one key.
    const CloudCaller::Keys paths[] = {
        {},
        {"users"},
        ada.Own(),
        ada.Own({"coin"}),
        {"Users", eve.userId},
        {"users/" + ada.userId},
        {"users", ""},
        {"users", "%"},
        {"users", "' OR '1'='1"},
        {"users", eve.userId + "/../" + ada.userId},
        {"users", eve.userId + '\0' + ada.userId},
        eve.Own({"..", ada.userId, "coin"}),
        eve.Own({""}),
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(Json(path).dump());
        EXPECT_THAT(eve.Use({eve.Read(path)}), testing::AnyOf("forbidden", "invalid-path"));
        EXPECT_THAT(eve.Use({eve.Write(path, "0")}), testing::AnyOf("forbidden", "invalid-path"));
    }

    for (const std::string& token : {std::string{}, ada.userId, ada.token.substr(1), ada.token + '\0', std::string{"%"},
                                     std::string{"' OR '1'='1"}}) {
        eve.token = token;
        EXPECT_EQ(eve.Use({eve.Read(ada.Own())}), "invalid-token");
        // The body names Ada, but the account to delete must come from the token, so this is
        // refused like the read.
        EXPECT_EQ(eve.Call(Route::deleteAccount, {{"userId", ada.userId}}), "invalid-token");
    }
    // Shows that none of the writes of "0" and none of the deletions above had an effect, whatever
    // they answered.
    EXPECT_EQ(ada.Node(), (Json{{"coin", "7"}}));
}

TEST_F(Backend, WriteReplacesLeavesAndBranchesAndLaterReadsSeeIt)
{
    const auto write = [&](CloudCaller::Keys keys, const char* value) { return ada.Write(ada.Own(keys), value); };
    // The operations run in order, so the read at index 4 sees the branch that replaced the leaf,
    // and the one at index 6 finds nothing below the leaf that replaced the branch. The keys "a-"
    // and "a0" sort on either side of "a/", where a removal that reaches too far would take them
    // along.
    ASSERT_EQ(ada.Use({write({"a"}, "leaf"), write({"a", "b", "c"}, ""), write({"a0"}, "beside"), write({"a-"}, "too"),
                       ada.Read(ada.Own({"a"})), write({"a"}, "again"), ada.Read(ada.Own({"a", "b"}))}),
              "ok");
    EXPECT_EQ(ada.answer["results"][4], Json::parse(R"({"b": {"c": ""}})"));
    EXPECT_EQ(ada.answer["results"][6], nullptr);
    EXPECT_EQ(ada.Node(), (Json{{"a", "again"}, {"a0", "beside"}, {"a-", "too"}}));
}

TEST_F(Backend, RequestBeyondALimitChangesNothing)
{
    const std::string longest(CloudLimit::valueBytes, 'x');
    // Makes 100 writes of the longest value allowed, which fit once; a second hundred under
    // another branch goes beyond what one player may keep.
    const auto bulk = [&](const std::string& branch) {
        std::vector<Json> writes;
        for (int i = 0; i < 100; ++i)
            writes.push_back(ada.Write(ada.Own({branch, std::to_string(i)}), longest));
        return writes;
    };
    ASSERT_EQ(ada.Use(bulk("first")), "ok");
    const Json before = ada.Node();

    const std::pair<std::vector<Json>, std::string> cases[] = {
        {bulk("second"), "too-large"},
        {{ada.Write(ada.Own({"a"}), longest + 'x')}, "too-large"},
        {{ada.Write(ada.Own({std::string(CloudLimit::keyBytes + 1, 'k')}), "")}, "invalid-path"},
        {{ada.Write(ada.Own(CloudCaller::Keys(CloudLimit::depth - 1, "k")), "")}, "invalid-path"},
        {std::vector<Json>(CloudLimit::operations, ada.Read(ada.Own({"a"}))), "too-large"},
        {std::vector<Json>(20, ada.Read(ada.Own())), "too-large"},
        {{Json{{"path", ada.Own({"a"})}, {"value", 1}}}, "malformed"},
    };
    // Takes copies, as the cases are const and each request gets one more write in front. That
    // write is sound by itself, so it would show in the node if a request were applied up to its
    // first error. It also lifts the row with exactly CloudLimit::operations reads to one above
    // the limit.
    for (auto [operations, error] : cases) {
        operations.insert(operations.begin(), ada.Write(ada.Own({"harmless"}), "1"));
        EXPECT_EQ(ada.Use(operations), error);
        // A plain comparison keeps a failure from printing two nodes of a hundred longest values
        // each.
        EXPECT_TRUE(ada.Node() == before);
    }
}

TEST(ShallowJson, CountsOnlyTheBracketsOutsideTexts)
{
    // The limit is two levels, so "[[], {}, []]" passes and "[[[]]]" does not. Brackets in a text
    // must neither add a level nor take one away, an escaped quote does not end the text, and a
    // quote after an escaped backslash does.
    const std::pair<const char*, bool> cases[] = {
        {"[[], {}, []]", true},     {R"([["\"[{"]])", true},    {"[[[]]]", false},
        {R"(["]]", [[]]])", false}, {R"(["\\", [[]]])", false}, {"[", false},
    };
    for (const auto& [text, accepted] : cases)
        EXPECT_NE(ParseShallowJson(text, 2).is_discarded(), accepted) << text;
}

TEST(ServerAddress, PlainHttpIsForLoopbackOnly)
{
    // Over HTTPS the host does not matter; over plain HTTP it has to be the loopback itself, and a
    // longer name that merely begins like it does not count.
    for (const char* url : {"http://127.0.0.1:8470", "http://localhost/", "http://[::1]:1", "https://example.com"})
        EXPECT_TRUE(ServerUrl::Parse(url).value().IsPrivate()) << url;
    for (const char* url : {"http://10.0.0.1", "http://127.0.0.1.example.com", "http://localhost.example.com:80"})
        EXPECT_FALSE(ServerUrl::Parse(url).value().IsPrivate()) << url;
    // These do not parse at all: no scheme or a foreign one, no host, a port that is empty or
    // above 65535, an open bracket, a user part before the host, or a path.
    for (const char* url : {"example.com", "ftp://a", "http://", "http://a:70000", "http://a:", "http://[::1",
                            "http://localhost:80@example.com", "https://example.com/path"})
        EXPECT_FALSE(ServerUrl::Parse(url)) << url;
}

} // namespace
