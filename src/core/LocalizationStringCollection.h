#pragma once

#include "platform/scene/Object.h"

class LocalizationManager;
class Text;

/// Keeps labels in the current language. The name of each label's object is its key among the general strings.
class LocalizationStringCollection final : public Component {
public:
    const std::vector<Ref<Text>>& Labels() const { return stringCollection; }

    DATA_FIELDS(stringCollection)

private:
    void OnFrame() override;

    void Relabel();

    std::vector<Ref<Text>> stringCollection;
    bool localizationSet = false;
    int labelLanguage = 0; ///< The language that the labels are in.
    Ref<LocalizationManager> localizationManager;
};
