/*
 * Walks through the account forms of the title screen as a player would: registering, signing in,
 * signing out and coming back after a restart. Input goes through the widgets, and results are
 * read from the menu's error texts, the buttons on show, the log and the saved data. A second
 * caller outside the game prepares accounts on the same server.
 */
#include "cloud/CloudTest.h"
#include "support/Files.h"

#include <csignal>

namespace {

using CloudAccount = CloudTest;
using Keyring = CloudTest;

TEST_F(CloudAccount, FormsSayWhatIsWrongAndKeepWhatWasTyped)
{
    outside.Create("taken@example.com");
    Press("cloudButton");
    Press("newAccountButton");

    // The second and third rows leave the other fields empty and still get an error about the
    // name, so the name is judged first. Five times ñ is ten bytes but too short, while the six
    // letters of "secret" pass, so characters are counted.
    const struct {
        const char *name, *email, *password, *repeated, *error;
    } cases[] = {
        {"", "", "", "", "system_registration_failed1"},
        {"fifteen letters🔥", "", "", "", "system_registration_failed9"},
        {"ñññññññññññññññ6", "", "", "", "system_registration_failed2"},
        {"Ada", email, "ñññññ", "ñññññ", "system_registration_failed8"},
        {"Ada", email, "secret", "Secret", "system_registration_failed3"},
        {"Ada", "ada", "secret", "secret", "system_registration_failed4"},
        {"Ada", "taken@example.com", "secret", "secret", "system_registration_failed11"},
    };
    for (const auto& c : cases) {
        Register(c.name, c.email, c.password, c.repeated);
        EXPECT_EQ(Menu().registerErrorText->text, Message(c.error));
        EXPECT_EQ(Menu().emailRegisterField->text, c.email);
    }

    Press("backButton");
    EXPECT_EQ(Menu().passwordRegisterField->text, "");
    SignIn("wrong");
    EXPECT_EQ(Menu().loginErrorText->text, Message("system_login_failed1"));
    EXPECT_EQ(Menu().passwordLoginField->text, "wrong");
}

TEST_F(CloudAccount, RefusedNameTakesTheNewAccountWithIt)
{
    Press("cloudButton");
    Press("newAccountButton");
    Menu().nameRegisterField->text = "A\tda";
    Fill("registerEmail", email);
    Fill("registerPassword", password);
    Fill("registerConfirm", password);
    Press("registerButton");
    ASSERT_EQ(Logged("Profile update Failed"), 1);
    // The refused profile leaves the game signed in to the new account for a while; the loop waits
    // until that account has been given up.
    while (Menu().user)
        RunFrames();

    // Works with the same address only because the first account is gone, or it would be reported
    // as taken.
    Register("Ada", email, password, password);
    EXPECT_TRUE(IsShown("signInButton"));
}

TEST_F(CloudAccount, SigningOutForgetsTheAccountAlsoAfterTheTitleWasLeft)
{
    RegisterAndSignIn();
    // The scene is built anew here, so the sign-in has to outlive the menu that made it.
    ASSERT_TRUE(engine->LoadScene(titleScene));
    RunSeconds(introTime);
    Press("cloudButton");
    Press("signOutButton");
    EXPECT_EQ(Logged("Signed out"), 1);

    Press("backButton");
    Press("cloudButton");
    EXPECT_TRUE(IsShown("signInButton"));
    EXPECT_EQ(Data().setting_account_password, "");
}

TEST_F(CloudAccount, UnusableOrStoppedServerEndsInTheFixedTexts)
{
    server.End(SIGTERM);
    // The first address is valid but nobody listens there any more; the second is plain HTTP to a
    // host other than the loopback.
    for (const std::string& url : {server.Url(), std::string{"http://example.com"}}) {
        options.cloudUrl = url;
        StartGame();
        SignIn();
        EXPECT_EQ(Menu().loginErrorText->text, "Login Failed!");
        Press("newAccountButton");
        Register("Ada", email, password, password);
        EXPECT_EQ(Menu().registerErrorText->text, "Registration Failed");
    }
}

// CTest runs this one inside tests/platform/with-keyring.
TEST_F(Keyring, SignInIsAutomaticAfterARestart)
{
    if (!std::getenv("THROWAWAY_KEYRING"))
        GTEST_SKIP() << "needs with-keyring";

    options.useKeyring = true;
    StartGame();
    RegisterAndSignIn();
    Press("backButton");

    // Nothing is typed after this restart, so the sign-in can only come from the keyring.
    StartGame();
    Press("cloudButton");
    EXPECT_TRUE(IsShown("saveButton"));
    EXPECT_FALSE(FolderHolds(options.dataFolder, password));
}

} // namespace
