/*
 * Rebuilds the bones after the fields are read, so that each stands at the index of its name in
 * `ShapeModel::BoneNames`.
 */
#include "platform/render/SkinnedMesh.h"

#include "platform/content/Blueprint.h"
#include "platform/content/DataReader.h"

void SkinnedMesh::ReadData(const DataNode& node, DataReader& reader)
{
    reader.ReadFields(*this, node);

    const std::vector<Ref<Object>> listed = std::exchange(bones, {});
    // Repeats are kept here, since leaving one out would shift the later indices.
    for (const std::string& name : shapes.BoneNames())
        bones.emplace_back(FindByName(skeleton ? *skeleton : *object, name, node));
    for (const Ref<Object>& bone : listed)
        if (bone && std::ranges::count(bones, bone) == 0)
            bones.push_back(bone);
}
