/*
 * Runs account and database requests against the local service and against test servers that stay
 * silent. Requests return tasks, which Await drives by running frames. Options take effect through
 * Restart, so they are set before it.
 */
#include "platform/services/CloudServices.h"
#include "support/CloudServer.h"

using namespace std::chrono_literals;

namespace {

class Cloud : public EngineTest {
protected:
    template <class T>
    Task<T> Await(Task<T> task)
    {
        // Tasks complete while frames run, so waiting without them would hang. There is no limit
        // here: the task has to complete or fail by itself.
        while (!task.IsCompleted())
            RunFrames();
        return task;
    }

    static AccountService& Accounts() { return CloudServices::Get().Accounts(); }

    DatabaseReference Register()
    {
        const UserHandle user = Await(Accounts().CreateUser("ada@example.com", "secret")).Result();
        return CloudServices::Get().DatabaseRoot().Child("users").Child(user->userId);
    }
};

TEST_F(Cloud, LocalServiceStartsAtTheFirstRequestAndKeepsTheirOrder)
{
    EXPECT_EQ(Await(CloudServices::Get().CheckDependencies()).Result(), DependencyStatus::Available);
    // Asking for the status must not create the database yet.
    EXPECT_FALSE(exists(options.dataFolder / "cloud.db"));

    const DatabaseReference counter = Register().Child("counter");
    for (int i = 1; i <= 2500; ++i) {
        counter.SetValue(std::to_string(i));
        // Runs one frame at 1200 and at 2400, and none otherwise, so over a thousand writes pile
        // up at a time. The read after them must still see the last.
        RunFrames(i % 1200 == 0);
    }
    EXPECT_EQ(Await(counter.GetValue()).Result().value, "2500");

    Accounts().SignOut();
    EXPECT_TRUE(Await(counter.GetValue()).IsFaulted());
}

TEST_F(Cloud, PasswordIsNeverSentInTheClearToAnotherMachine)
{
    options.cloudUrl = "http://192.0.2.1";
    Restart();
    EXPECT_EQ(Await(CloudServices::Get().CheckDependencies()).Result(), DependencyStatus::InsecureAddress);
    EXPECT_THAT(Await(Accounts().SignIn("ada@example.com", "secret")).Error().message,
                testing::HasSubstr("plain HTTP"));
}

TEST_F(Cloud, RequestToASilentServerTimesOutWithoutAKind)
{
    CloudServer server;
    server.Freeze();
    options.cloudUrl = server.Url();
    options.cloudTimeout = 50ms;
    Restart();

    const Task<UserHandle> first = Accounts().SignIn("ada@example.com", "secret");
    EXPECT_FALSE(Await(Accounts().SignIn("ada@example.com", "secret")).Error().kind);
    // The earlier request must have failed by the time the later one has.
    EXPECT_TRUE(first.IsFaulted());
}

// If quitting waited, this would run into CTest's time limit.
TEST_F(Cloud, QuittingDoesNotWaitForASilentServer)
{
    for (const auto scheme : {CloudServer::Scheme::Http, CloudServer::Scheme::SelfSignedHttps}) {
        CloudServer server{scheme};
        server.Freeze();
        options.cloudUrl = server.Url();
        // An hour rules out the timeout as what ends the wait.
        options.cloudTimeout = 1h;
        Restart();

        const Task<UserHandle> signIn = Accounts().SignIn("ada@example.com", "secret");
        RunFrames(20'000);
        Restart();
        EXPECT_FALSE(signIn.IsCompleted());
    }
}

} // namespace
