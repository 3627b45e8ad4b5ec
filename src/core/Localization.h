#pragma once

#include "core/Enums.h"
#include "platform/scene/Object.h"
#include "platform/ui/Font.h"

struct DataNode;

struct StringData {
    std::string id;
    std::string text;
};

/// One language: its font, and the texts of all files in Strings/ under its code.
class Localization final : public Component {
public:
    std::string code;
    Font font;
    int fontSizeEquipDesc = 16;

    /// A collection in the order of its keys. Entries that share a key keep the order in which they were read. An
    /// index that names no collection gives the general one.
    const std::vector<StringData>& Strings(int collectionIndex) const;

    /// The first entry with that key, or null.
    const StringData* Find(std::string_view id, int collectionIndex) const;

    DATA_FIELDS(code, font, fontSizeEquipDesc)

private:
    void OnCreate() override;

    void ReadFile(const DataNode& file);

    /// The general one for an index that names no collection.
    static std::vector<StringData> Localization::*Collection(int index);

    std::vector<StringData> stringCollectionGeneral;
    std::vector<StringData> stringCollectionSystem;
    std::vector<StringData> stringCollectionNames;
    std::vector<StringData> stringCollectionDescriptions;
    std::vector<StringData> stringCollectionDialogs;
};
