/*
 * Loads one language's texts into five collections and looks them up by key. `OnCreate` reads all
 * files first and sorts afterwards, because `Find` uses a binary search that works only on sorted
 * entries. `Collection` turns an index into the matching member for reading, sorting and lookup
 * alike.
 */
#include "core/Localization.h"

#include "platform/content/Content.h"
#include "platform/scene/Log.h"

namespace {

// The order must match the array in `Collection`, since a name's position here is used as the
// index there: "names" is at 2 and leads to `stringCollectionNames`.
constexpr std::array<std::string_view, StringCollection::Count> collectionNames{"general", "system", "names",
                                                                                "descriptions", "dialogs"};

} // namespace

void Localization::OnCreate()
{
    for (const std::string& path : Content::List("Strings/" + code, ".yaml")) {
        // Caught file by file, so one bad file does not keep the others from loading. Entries it
        // had added before the error stay.
        try {
            ReadFile(Content::Document(path));
        } catch (const ContentError& error) {
            Log::Fault("{}", error.what());
        }
    }
    for (int index = 0; index < StringCollection::Count; ++index)
        std::ranges::stable_sort(this->*Collection(index), {}, &StringData::id);
}

void Localization::ReadFile(const DataNode& file)
{
    for (const DataNode& section : file.Map()) {
        const auto name = std::ranges::find(collectionNames, section.key);
        if (name == collectionNames.end())
            section.Fail("expected general, system, names, descriptions or dialogs");

        std::vector<StringData>& collection = this->*Collection(static_cast<int>(name - collectionNames.begin()));
        for (const DataNode& entry : section.Map())
            collection.push_back({std::string{entry.key}, std::string{entry.Scalar()}});
    }
}

std::vector<StringData> Localization::*Localization::Collection(int index)
{
    static constexpr std::array collections{&Localization::stringCollectionGeneral,
                                            &Localization::stringCollectionSystem, &Localization::stringCollectionNames,
                                            &Localization::stringCollectionDescriptions,
                                            &Localization::stringCollectionDialogs};
    // -1 and `StringCollection::Count` both lie outside the range and lead to the general
    // collection, so the array is never read out of bounds.
    return collections[index >= 0 && index < StringCollection::Count ? index : StringCollection::General];
}

const std::vector<StringData>& Localization::Strings(int collectionIndex) const
{
    return this->*Collection(collectionIndex);
}

const StringData* Localization::Find(std::string_view id, int collectionIndex) const
{
    const std::vector<StringData>& collection = Strings(collectionIndex);
    const auto found = std::ranges::lower_bound(collection, id, {}, &StringData::id);
    // `lower_bound` gives the first entry that is not less than `id`, which may be a different key
    // or the end, hence both tests. The pointer refers into the collection itself.
    return found != collection.end() && found->id == id ? &*found : nullptr;
}
