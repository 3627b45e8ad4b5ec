#include "core/Localization.h"

#include "platform/content/Content.h"
#include "platform/scene/Log.h"

namespace {

constexpr std::array<std::string_view, StringCollection::Count> collectionNames{"general", "system", "names",
                                                                                "descriptions", "dialogs"};

} // namespace

void Localization::OnCreate()
{
    for (const std::string& path : Content::List("Strings/" + code, ".yaml")) {
        try {
            ReadFile(Content::Document(path));
        } catch (const ContentError& error) {
            Log::Fault("{}", error.what());
        }
    }
    for (std::vector<StringData>& collection : stringCollections)
        std::ranges::stable_sort(collection, {}, &StringData::id);
}

void Localization::ReadFile(const DataNode& file)
{
    for (const DataNode& section : file.Map()) {
        const auto name = std::ranges::find(collectionNames, section.key);
        if (name == collectionNames.end())
            section.Fail("expected general, system, names, descriptions or dialogs");

        std::vector<StringData>& collection = stringCollections[name - collectionNames.begin()];
        for (const DataNode& entry : section.Map())
            collection.push_back({std::string{entry.key}, std::string{entry.Scalar()}});
    }
}

const std::vector<StringData>& Localization::Strings(int collectionIndex) const
{
    const bool known = collectionIndex >= 0 && collectionIndex < StringCollection::Count;
    return stringCollections[known ? collectionIndex : StringCollection::General];
}

const StringData* Localization::Find(std::string_view id, int collectionIndex) const
{
    const std::vector<StringData>& collection = Strings(collectionIndex);
    const auto found = std::ranges::lower_bound(collection, id, {}, &StringData::id);
    return found != collection.end() && found->id == id ? &*found : nullptr;
}
