/*
 * Answers text and font requests in the current language and tells labels when to refresh.
 * `OnFrame` replaces an index without a language by the first one and turns the change flag into a
 * short countdown, which the label components read.
 */
#include "core/LocalizationManager.h"

#include "core/GameData.h"
#include "core/GameSystem.h"
#include "core/Lists.h"
#include "core/Localization.h"

namespace {

constexpr float relabelSeconds = 0.5f;
// A string object rather than a literal, because `GetString` returns a reference that must outlive
// the call.
const std::string missingText = "null";

} // namespace

void LocalizationManager::OnStart()
{
    changeTimer = relabelSeconds;
}

void LocalizationManager::OnFrame()
{
    // Index 0 is exempt because it is itself the fallback. The setting is corrected too, so that
    // it agrees with the language in use.
    if (localization != 0 && !HasLanguage(localization)) {
        Log::Warning("There is no language {}; changing to the first.", localization);
        localization = 0;
        GameSystem::Instance()->GetData()->setting_language = 0;
    }
    // Reads and clears the flag in one step, so each change starts the half second once.
    if (std::exchange(changeLocalization, false))
        changeTimer = relabelSeconds;
    CountDown(changeTimer);
}

bool LocalizationManager::HasLanguage(int index) const
{
    // False for an index outside the list and for an empty entry alike.
    return static_cast<bool>(EntryOrNone(localizations, index));
}

const Localization& LocalizationManager::Language(int index) const
{
    // A bad setting is put right only in the next frame, and texts are asked for meanwhile.
    return *localizations.at(HasLanguage(index) ? index : 0);
}

const std::string& LocalizationManager::GetString(std::string_view id, int collectionIndex) const
{
    const StringData* entry = Language(localization).Find(id, collectionIndex);
    return entry ? entry->text : missingText;
}

Font LocalizationManager::GetFont(int index) const
{
    // `currentLanguage` is -1 and stands for the language in use; other values name a language
    // directly.
    return Language(index == currentLanguage ? localization : index).font;
}

int LocalizationManager::GetFontSizeEquipDesc() const
{
    return Language(localization).fontSizeEquipDesc;
}

const std::string& Localize(std::string_view id, int collectionIndex)
{
    return GameSystem::Instance()->GetLocalizationManager()->GetString(id, collectionIndex);
}
