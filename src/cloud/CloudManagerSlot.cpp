/*
 * Reads the signed-in user's cloud save and shows a summary of it in the save slot menu.
 * LoadSaveSlot starts the coroutine only if BeginSlotStep finds a user and a database; the
 * coroutine then resets the texts, waits for the read and hands it to ShowSummary. A failed read
 * takes the same path, so canLoad is set either way once the screen is up to date.
 */
#include "cloud/CloudManager.h"

#include "cloud/CloudLayout.h"
#include "core/GameData.h"
#include "platform/scene/Log.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* noData = "no data";
constexpr const char* emptyLine = ": no data";
constexpr const char* lineStart = ":  ";

} // namespace

void CloudManager::LoadSaveSlot()
{
    if (BeginSlotStep())
        StartRoutine(LoadInfoData());
}

/// Holds the loading, aimed at the save slot. False, and released with an error, when nobody is signed in.
bool CloudManager::BeginSlotStep()
{
    Load(CloudMenu::SaveSlot, true, false);
    if (!user || !db)
        ReturnToSlot(CloudError::requestFailed);
    return user && db;
}

DatabaseReference CloudManager::UserNode() const
{
    return db->Child(CloudKey::users).Child(user ? user->userId : "");
}

Routine CloudManager::LoadInfoData()
{
    // The wait below captures this by reference, which holds because it lives in the coroutine's
    // frame across each suspension.
    const Task<DataSnapshot> read = StartSummary();
    co_await Until([&] { return read.IsCompleted(); });
    ShowSummary(read);
    canLoad = true;
}

Task<DataSnapshot> CloudManager::StartSummary()
{
    SetSummaryTexts(emptyLine);
    // ShowSummary only hides the buttons, so whatever an earlier read hid is shown again here.
    ShowCopyButtons(true);
    return UserNode().GetValue();
}

void CloudManager::ShowSummary(const Task<DataSnapshot>& read)
{
    if (read.IsFaulted()) {
        WarnOfFailure(read.Error());
        cloudErrorText->text = SystemText(CloudError::requestFailed);
        ShowCopyButtons(false);
        return;
    }

    ShowSaveInfo(read.Result());
    // The summary stays readable while both buttons are hidden; a time equal to now no longer
    // blocks.
    if (gameData->next_cloud_save_time > Time::Utc()) {
        cloudErrorText->text = SystemText(CloudError::tooSoon);
        ShowCopyButtons(false);
    }
}

void CloudManager::ShowSaveInfo(const DataSnapshot& node)
{
    const std::optional<std::string>& name = node.Child(CloudKey::userName).value;
    if (name == emptySlotName)
        return SetSummaryTexts(emptyLine);

    // The lines below append, so the old text must be replaced first; with 12 hours the last line
    // becomes ":  12 " plus the unit.
    SetSummaryTexts(lineStart);
    textUserName->text += name.value_or(noData);
    if (!name)
        return;

    const std::optional<std::string>& hours = node.Child(CloudKey::playTime).value;
    textSaveDate->text += node.Child(CloudKey::saveDate).value.value_or(noData);
    textPlayTime->text += hours ? *hours + ' ' + SystemText("system_cloudsave_hours") : noData;
}

void CloudManager::SetSummaryTexts(const std::string& text)
{
    textUserName->text = textSaveDate->text = textPlayTime->text = text;
}

void CloudManager::ShowCopyButtons(bool shown)
{
    savebutton->SetActive(shown);
    loadbutton->SetActive(shown);
}

void CloudManager::ReleaseToComplete(std::string_view messageKey)
{
    Load(CloudMenu::Complete, true, true);
    textComplete->text = SystemText(messageKey);
    canLoad = true;
}

void CloudManager::ReturnToSlot(std::string_view errorKey)
{
    nextMenu = CloudMenu::SaveSlot;
    ReleaseWithError(*cloudErrorText, SystemText(errorKey));
}

void CloudManager::WarnOfFailure(const TaskError& error)
{
    Log::Warning("Failed to register task with {}", error.message);
}
