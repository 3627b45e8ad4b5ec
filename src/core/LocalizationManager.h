#pragma once

#include "core/Enums.h"
#include "platform/scene/Object.h"
#include "platform/ui/Font.h"

class Localization;

/// Holds the languages and answers in the current one. To change it, write `GameData::setting_language`.
class LocalizationManager final : public Component {
public:
    static constexpr int currentLanguage = -1;

    int localization = 0;
    bool changeLocalization = false; ///< The language has just changed.
    float changeTimer = 0;           ///< Labels are set again in every frame while this runs.

    /// The text of that key in a `StringCollection`, or "null".
    const std::string& GetString(std::string_view id, int collectionIndex) const;
    Font GetFont(int index) const;
    int GetFontSizeEquipDesc() const;

    bool HasLanguage(int index) const;
    const std::vector<Ref<Localization>>& Languages() const { return localizations; }

    DATA_FIELDS(localizations)

private:
    void OnStart() override;
    void OnFrame() override;

    const Localization& Language(int index) const;

    std::vector<Ref<Localization>> localizations;
};

/// `GetString` of the hub's manager.
const std::string& Localize(std::string_view id, int collectionIndex);
