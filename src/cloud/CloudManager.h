#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Routine.h"
#include "platform/services/AccountService.h"
#include "platform/services/Database.h"

class GameData;
class Text;
class TextField;

/// What the buttons of the cloud menu send to `CloudManager::ButtonPress`.
enum class CloudButton {
    Back = 0,
    Open = 1,
    SignIn = 2,
    ToRegistration = 3,
    Register = 31,
    SignOut = 41,
    Save = 42,
    Load = 43,
};

/// The sub-panels that a loading can end in.
enum class CloudMenu { Login, Register, SaveSlot, Complete };

/// The title screen's cloud menu: an e-mail account, and a copy of the progress under it. Every step passes through
/// the loading sub-panel, which holds until the routine that waits for the service releases it, and opens the next
/// sub-panel half a second later.
class CloudManager final : public Component {
public:
    // The menu
    Ref<Object> cloudPanel;
    Ref<Object> loadingPanel;
    Ref<Object> loginPanel;
    Ref<Object> registerPanel;
    Ref<Object> savePanel;
    Ref<Object> completePanel;
    AudioClip clickSound;
    Ref<Text> textUserName;
    Ref<Text> textSaveDate;
    Ref<Text> textPlayTime;
    Ref<Text> textComplete;
    Ref<Object> textNoInternet;
    Ref<Object> backbutton;
    Ref<Text> cloudErrorText;
    Ref<Object> savebutton;
    Ref<Object> loadbutton;

    // The services, once the dependency check has succeeded
    AccountService* auth = nullptr;
    UserHandle user;
    std::optional<DatabaseReference> db;

    // The forms
    Ref<TextField> emailLoginField;
    Ref<TextField> passwordLoginField;
    Ref<Text> loginErrorText;
    Ref<TextField> nameRegisterField;
    Ref<TextField> emailRegisterField;
    Ref<TextField> passwordRegisterField;
    Ref<TextField> confirmPasswordRegisterField;
    Ref<Text> registerErrorText;

    // The loading
    bool canLoad = false;          ///< The countdown runs only while this is set.
    float loadingTimer = 0;        ///< Above 0 while the menu is loading.
    float loadingWarningTimer = 0; ///< Seconds spent in this loading.
    CloudMenu nextMenu = CloudMenu::Login;
    Ref<GameData> gameData;

    DATA_FIELDS(cloudPanel, loadingPanel, loginPanel, registerPanel, savePanel, completePanel, clickSound, textUserName,
                textSaveDate, textPlayTime, textComplete, textNoInternet, backbutton, cloudErrorText, savebutton,
                loadbutton, emailLoginField, passwordLoginField, loginErrorText, nameRegisterField, emailRegisterField,
                passwordRegisterField, confirmPasswordRegisterField, registerErrorText)

    /// Starts the services' dependency check. A failure is only logged.
    void StartCloud();
    void InitializeCloud();
    void ButtonPress(CloudButton index);

    /// Enters the loading sub-panel. With `waitLoadCommand` it holds until released; without, the forms are cleared.
    void Load(CloudMenu menuIndex, bool waitLoadCommand, bool hidebtn);
    void OpenSave();

    /// An empty e-mail takes both from the sign-in form.
    void Login(const std::string& useremail, const std::string& password);
    void Register();
    void LogOut();

    void LoadSaveSlot();
    void SaveDataToCloud();
    void LoadDataFromCloud();

private:
    struct Reads;

    void OnCreate() override;
    void OnFrame() override;

    // CloudManager.cpp
    Routine CheckDependencies();
    void OpenMenu();
    void GoBack();
    void FinishLoading();
    void ReleaseWithError(Text& line, std::string message);
    bool MustAwaitCheck() const { return !auth && runningChecks > 0; }
    static std::string SystemText(std::string_view key);

    // CloudManagerAccount.cpp
    Routine LoginAsync(std::string email, std::string password);
    Routine RegisterAsync(std::string name, std::string email, std::string password);
    bool CheckRegistration(const std::string& name, const std::string& email);
    void UndoRegistration(const UserHandle& newUser, const TaskError& error);
    void ReportRefusal(Text& line, const TaskError& error, const char* key, const char* fixedText);
    void StoreAccount(const std::string& email, const std::string& password);
    void AuthStateChanged();

    // CloudManagerSlot.cpp
    DatabaseReference UserNode() const;
    Task<DataSnapshot> StartSummary();
    Routine LoadInfoData();
    void ShowSaveInfo(const DataSnapshot& node);
    void SetSummaryTexts(const std::string& text);
    void ShowCopyButtons(bool shown);
    void ShowSummary(const Task<DataSnapshot>& read);
    void ReturnToSlot(std::string_view errorKey);
    void ReleaseToComplete(std::string_view messageKey);
    bool BeginSlotStep();
    static void WarnOfFailure(const TaskError& error);

    // CloudManagerSave.cpp
    Routine SetDatabase_Test();
    std::vector<Task<>> WriteProgress(bool firstSave);
    Task<> UpdateName(bool deleteName);
    Task<> UpdateDate();
    Task<> UpdatePlaytime();
    Task<> UpdateItemRank(const std::string& id, const std::string& rank);
    Task<> UpdateItemUpgradeDate(const std::string& id, const std::string& upgradeDate);
    Task<> UpdateResource(int index, int amount);
    Task<> UpdateEquipmentSlot(int index, int id);
    Task<> Write(const DatabaseReference& place, const std::string& value, std::string subject);
    Routine ReportWrite(Task<> write, std::string subject);

    // CloudManagerLoad.cpp
    Routine LoadProgress();
    Reads ReadProgress() const;
    Task<DataSnapshot> LoadItemData(const std::string& id) const;
    Task<DataSnapshot> LoadResource() const;
    Task<DataSnapshot> LoadEquipmentSlot() const;
    Task<DataSnapshot> LoadPlayTime() const;
    void ApplyReads(const Reads& reads);

    int runningChecks = 0;
};
