/*
 * Signs players in and out and registers new accounts. Login and Register first enter a held
 * loading, then start a routine that waits for the dependency check and the service; on refusal
 * the routine puts a text on the form and releases the loading. Accepted credentials go into the
 * game's settings, from which the next opening of the menu signs in by itself. The shared user
 * handle is set both by the routines and by AuthStateChanged, which follows the service.
 */
#include "cloud/CloudManager.h"

#include "core/GameData.h"
#include "platform/scene/Log.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"

namespace {

constexpr int longestName = 16;
constexpr int shortestPassword = 6;
constexpr const char* loginFailed = "Login Failed!";
constexpr const char* registrationFailed = "Registration Failed";

/// The length of a UTF-8 text in UTF-16 units: one for a character, or two for one beyond the basic plane.
int Utf16Length(std::string_view text)
{
    int length = 0;
    for (const unsigned char byte : text) {
        const bool continuesCharacter = (byte & 0xc0) == 0x80;
        const bool beginsFourBytes = byte >= 0xf0;
        // The bytes C3 A9 count 1 + 0 = 1, and F0 9F 98 80 count 2 + 0 + 0 + 0 = 2.
        length += continuesCharacter ? 0 : beginsFourBytes ? 2 : 1;
    }
    return length;
}

/// The key of the text for a complaint about the e-mail or the password, or null for any other error.
const char* CredentialErrorKey(std::optional<AuthError> kind)
{
    if (kind == AuthError::InvalidEmail)
        return "system_registration_failed4";
    if (kind == AuthError::WrongPassword)
        return "system_registration_failed5";
    if (kind == AuthError::MissingEmail)
        return "system_registration_failed6";
    if (kind == AuthError::MissingPassword)
        return "system_registration_failed7";
    return nullptr;
}

const char* RegistrationErrorKey(std::optional<AuthError> kind)
{
    if (kind == AuthError::AccountExistsWithDifferentCredentials)
        return "system_registration_failed10";
    if (kind == AuthError::EmailAlreadyInUse)
        return "system_registration_failed11";
    return CredentialErrorKey(kind);
}

// The four credential complaints and an unknown user share one text, so the form does not tell
// which entry was wrong. Null makes ReportRefusal fall back to its fixed text.
const char* LoginErrorKey(std::optional<AuthError> kind)
{
    return CredentialErrorKey(kind) || kind == AuthError::UserNotFound ? "system_login_failed1" : nullptr;
}

} // namespace

void CloudManager::Login(const std::string& useremail, const std::string& password)
{
    Load(CloudMenu::Login, true, false);
    loginErrorText->text.clear();
    if (useremail.empty())
        StartRoutine(LoginAsync(emailLoginField->text, passwordLoginField->text));
    else
        StartRoutine(LoginAsync(useremail, password));
}

// The strings are taken by value, since the routine goes on after Login has returned and must not
// depend on the caller's references.
Routine CloudManager::LoginAsync(std::string email, std::string password)
{
    // Without this wait, a sign-in started by OpenMenu could find auth still null and give up. A
    // failed check ends the wait too, but leaves auth null.
    if (MustAwaitCheck())
        co_await Until([&] { return !MustAwaitCheck(); });
    if (!auth)
        co_return ReleaseWithError(*loginErrorText, loginFailed);

    const Task<UserHandle> signIn = auth->SignIn(email, password);
    co_await Until([&] { return signIn.IsCompleted(); });
    if (signIn.IsFaulted())
        co_return ReportRefusal(*loginErrorText, signIn.Error(), LoginErrorKey(signIn.Error().kind), loginFailed);

    user = signIn.Result();
    Log::Info("{} You Are Successfully Logged In", user->displayName);
    LoadSaveSlot();
    // Stored only after the service has accepted the pair, so a refused attempt leaves the stored
    // account as it was.
    StoreAccount(email, password);
}

void CloudManager::Register()
{
    Load(CloudMenu::Register, true, false);
    registerErrorText->text.clear();
    StartRoutine(RegisterAsync(nameRegisterField->text, emailRegisterField->text, passwordRegisterField->text));
}

Routine CloudManager::RegisterAsync(std::string name, std::string email, std::string password)
{
    if (!CheckRegistration(name, email))
        co_return;
    if (MustAwaitCheck())
        co_await Until([&] { return !MustAwaitCheck(); });
    if (!auth)
        co_return ReleaseWithError(*registerErrorText, registrationFailed);

    const Task<UserHandle> creation = auth->CreateUser(email, password);
    co_await Until([&] { return creation.IsCompleted(); });
    if (creation.IsFaulted())
        co_return ReportRefusal(*registerErrorText, creation.Error(), RegistrationErrorKey(creation.Error().kind),
                                registrationFailed);

    user = creation.Result();
    // CreateUser takes no name, so the display name needs a second request. A cloud save later
    // writes it as the user name.
    const Task<> update = auth->UpdateProfile(user, name);
    co_await Until([&] { return update.IsCompleted(); });
    if (update.IsFaulted())
        co_return UndoRegistration(creation.Result(), update.Error());

    Log::Info("Registration Sucessful Welcome {}", creation.Result()->displayName);
    // Replaces the held loading with one that releases itself and ends in an emptied sign-in form.
    Load(CloudMenu::Login, false, false);
}

bool CloudManager::CheckRegistration(const std::string& name, const std::string& email)
{
    const std::string& password = passwordRegisterField->text;
    // The order is the priority: the first failing entry decides the message, so an empty name
    // hides a short password. The limits themselves pass, 16 units for a name and 6 for a
    // password; nine four-byte characters make 18 units and fail.
    const struct {
        bool fails;
        const char* key;
        const char* logLine;
    } checks[] = {
        {name.empty(), "system_registration_failed1", "User Name is empty"},
        {Utf16Length(name) > longestName, "system_registration_failed9", "User Name too long!"},
        {email.empty(), "system_registration_failed2", "Email field is empty"},
        {Utf16Length(password) < shortestPassword, "system_registration_failed8",
         "Password must be at least 6 characters long!"},
        {password != confirmPasswordRegisterField->text, "system_registration_failed3", "Password does not match"},
    };

    for (const auto& check : checks) {
        if (check.fails) {
            Log::Error("{}", check.logLine);
            ReleaseWithError(*registerErrorText, SystemText(check.key));
            return false;
        }
    }
    return true;
}

// Deletes the account whose name could not be set, since a leftover one would make a second try
// with the same e-mail fail as already in use.
void CloudManager::UndoRegistration(const UserHandle& newUser, const TaskError& error)
{
    auth->DeleteUser(newUser);
    Log::Error("{}", error.message);
    if (const char* key = CredentialErrorKey(error.kind))
        Log::Info("Profile update Failed!{}", SystemText(key));
    else
        Log::Info("Profile update Failed");
    canLoad = true;
}

void CloudManager::ReportRefusal(Text& line, const TaskError& error, const char* key, const char* fixedText)
{
    Log::Error("{}", error.message);
    ReleaseWithError(line, key ? SystemText(key) : fixedText);
    Log::Info("{}", line.text);
}

void CloudManager::LogOut()
{
    // The state handler releases the loading, but only when there is someone to sign out.
    Load(CloudMenu::Login, true, false);
    canLoad = !user;
    if (auth)
        auth->SignOut();
    // With the stored account emptied, the next OpenMenu shows the form instead of signing in
    // again.
    StoreAccount("", "");
}

void CloudManager::StoreAccount(const std::string& email, const std::string& password)
{
    gameData->setting_account_email = email;
    gameData->setting_account_password = password;
    gameData->SaveGameSettings();
}

void CloudManager::AuthStateChanged()
{
    // The routines set user themselves, so a notice may bring nothing new. Past this line the two
    // differ; if there is no current user, the old one is therefore not null and can still be
    // logged.
    if (auth->CurrentUser() == user)
        return;

    if (!auth->CurrentUser()) {
        Log::Info("Signed out {}", user->userId);
        canLoad = true;
    }
    user = auth->CurrentUser();
    if (user)
        Log::Info("Signed in {}", user->userId);
}
