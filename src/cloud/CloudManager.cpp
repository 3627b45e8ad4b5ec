/*
 * Drives the cloud menu from button presses and frame updates, and connects it to the account
 * service and the database. ButtonPress dispatches to steps that call Load, which notes the target
 * in nextMenu and restarts the countdown; OnFrame runs that countdown while canLoad is set, and
 * FinishLoading then shows the target. Routines that wait for a service keep canLoad false until
 * they have an outcome. The dependency check has to start before a sign-in, since auth stays null
 * until InitializeCloud has run.
 */
#include "cloud/CloudManager.h"

#include "core/GameData.h"
#include "core/GameSystem.h"
#include "core/LocalizationManager.h"
#include "platform/scene/Log.h"
#include "platform/services/CloudServices.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"

namespace {

constexpr float loadingTime = 0.5f;
constexpr float noConnectionTime = 5;

} // namespace

void CloudManager::OnCreate()
{
    loginErrorText->text.clear();
    registerErrorText->text.clear();
    loginPanel->SetActive(true);
    registerPanel->SetActive(false);
    savePanel->SetActive(false);
}

void CloudManager::OnFrame()
{
    if (!gameData)
        gameData = GameSystem::Instance()->GetData();
    if (loadingTimer <= 0)
        return;

    loadingWarningTimer += Time::Delta();
    textNoInternet->SetActive(loadingWarningTimer > noConnectionTime);
    // The order of the operands matters: while canLoad is false the countdown is not touched, so a
    // released loading still shows for its full 0.5 seconds, however long the service took.
    if (canLoad && CountDown(loadingTimer))
        FinishLoading();
}

void CloudManager::StartCloud()
{
    StartRoutine(CheckDependencies());
}

Routine CloudManager::CheckDependencies()
{
    const Task<DependencyStatus> check = CloudServices::Get().CheckDependencies();
    // A count rather than a flag, because each opening of the menu starts another check and two
    // may overlap. Nothing suspends between the decrement and InitializeCloud, so a sign-in
    // waiting on MustAwaitCheck finds auth set if the check succeeded.
    ++runningChecks;
    co_await Until([&] { return check.IsCompleted(); });
    --runningChecks;

    if (check.Result() == DependencyStatus::Available)
        InitializeCloud();
    else
        Log::Error("Could not resolve the cloud's dependencies: {}", ToString(check.Result()));
}

void CloudManager::InitializeCloud()
{
    auth = &CloudServices::Get().Accounts();
    auth->SubscribeStateChanged(this, [this] { AuthStateChanged(); });
    // Adopts a user whom the service already holds, without waiting for a change. The handler
    // reads auth, so auth must be set first.
    AuthStateChanged();
    db = CloudServices::Get().DatabaseRoot();
}

void CloudManager::ButtonPress(CloudButton index)
{
    if (clickSound)
        object->Get<AudioSource>()->PlayOneShot(clickSound);
    loginErrorText->text.clear();
    registerErrorText->text.clear();

    switch (index) {
    case CloudButton::Back:
        GoBack();
        break;
    case CloudButton::Open:
        OpenMenu();
        break;
    case CloudButton::SignIn:
        Login("", "");
        break;
    case CloudButton::ToRegistration:
        Load(CloudMenu::Register, false, false);
        break;
    case CloudButton::Register:
        Register();
        break;
    case CloudButton::SignOut:
        cloudErrorText->text.clear();
        LogOut();
        break;
    case CloudButton::Save:
        cloudErrorText->text.clear();
        SaveDataToCloud();
        break;
    case CloudButton::Load:
        cloudErrorText->text.clear();
        LoadDataFromCloud();
        break;
    }
}

void CloudManager::OpenMenu()
{
    StartCloud();
    cloudErrorText->text.clear();
    backbutton->SetActive(true);
    cloudPanel->SetActive(true);

    // Without a keyring only the e-mail outlives a restart. The form then offers it, and blames the player for nothing.
    if (!gameData->setting_account_email.empty() && !gameData->setting_account_password.empty()) {
        Login(gameData->setting_account_email, gameData->setting_account_password);
    } else {
        // Load clears the fields here, so the stored e-mail can only be filled in afterwards.
        Load(CloudMenu::Login, false, false);
        emailLoginField->text = gameData->setting_account_email;
    }
}

void CloudManager::GoBack()
{
    if (registerPanel->IsActive()) {
        Load(CloudMenu::Login, false, false);
        return;
    }

    cloudPanel->SetActive(false);
    gameData->ApplyItemData();
    gameData->SaveGame();
    gameData->SaveGameSettings();
}

void CloudManager::Load(CloudMenu menuIndex, bool waitLoadCommand, bool hidebtn)
{
    canLoad = !waitLoadCommand;
    // A held loading keeps the typed text, because Login and Register read the fields after
    // calling Load.
    if (!waitLoadCommand)
        for (const Ref<TextField>& field : {emailLoginField, passwordLoginField, nameRegisterField, emailRegisterField,
                                            passwordRegisterField, confirmPasswordRegisterField})
            field->text.clear();
    if (hidebtn)
        backbutton->SetActive(false);

    loadingPanel->SetActive(true);
    for (const Ref<Object>& panel : {registerPanel, loginPanel, savePanel, completePanel})
        panel->SetActive(false);

    loadingTimer = loadingTime;
    loadingWarningTimer = 0;
    nextMenu = menuIndex;
}

void CloudManager::FinishLoading()
{
    loadingPanel->SetActive(false);
    backbutton->SetActive(true);
    loginPanel->SetActive(nextMenu == CloudMenu::Login);
    registerPanel->SetActive(nextMenu == CloudMenu::Register);
    savePanel->SetActive(nextMenu == CloudMenu::SaveSlot);
    completePanel->SetActive(nextMenu == CloudMenu::Complete);
    if (nextMenu != CloudMenu::Complete)
        return;

    // Only a loading aimed at Complete gets here, so one that ends in another sub-panel does not
    // move the next cloud save time.
    if (!GameSystem::Instance()->testMode)
        gameData->SetNextCloudSaveTime();
    gameData->ApplyItemData();
    gameData->SaveGameSettings();
    gameData->SaveGame();
}

void CloudManager::OpenSave()
{
    loginPanel->SetActive(false);
    savePanel->SetActive(true);
}

// The released loading ends in nextMenu, so the caller must already have aimed Load at the
// sub-panel that contains the line.
void CloudManager::ReleaseWithError(Text& line, std::string message)
{
    line.text = std::move(message);
    canLoad = true;
}

std::string CloudManager::SystemText(std::string_view key)
{
    return Localize(key, StringCollection::System);
}
