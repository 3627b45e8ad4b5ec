/*
 * Rebinds a garment's skinned mesh to the wearer's bones once at start, keeping the garment's bone
 * order since skin weights refer to bones by index.
 */
#include "combat/ClothObject.h"

#include "platform/render/SkinnedMesh.h"
#include "platform/scene/Log.h"

#include <map>

void ClothObject::OnStart()
{
    std::map<std::string_view, Ref<Object>> skeleton;
    // Where two bones share a name, the later one wins.
    for (const Ref<Object>& bone : target->Get<SkinnedMesh>()->bones)
        if (bone)
            skeleton[bone->name] = bone;

    std::vector<Ref<Object>>& bones = object->Get<SkinnedMesh>()->bones;
    std::vector<Ref<Object>> bound(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const auto match = skeleton.find(bones[i]->name);
        if (match == skeleton.end()) {
            Log::Info("Unable to map bone \"{}\" to target skeleton.", bones[i]->name);
            break;
        }
        bound[i] = match->second;
    }
    bones = std::move(bound);
}
