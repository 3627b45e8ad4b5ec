/*
 * Reads a list of shapes from data and shares it among all models that spell it alike. The data is
 * written out as one string, which is the key to the cache, so shapes are parsed and bones
 * collected only when that key is not cached. A model without a description answers as an empty
 * one.
 */
#include "platform/render/ShapeModel.h"

#include "platform/content/Content.h"
#include "platform/content/DataReader.h"
#include "platform/render/ModelShape.h"

struct ShapeModel::Description {
    ModelShape::List list;
    std::vector<std::string> boneNames;
};

namespace {

void Spell(const DataNode& node, std::string& text)
{
    text.append(node.text).push_back('(');
    for (const DataNode& item : node.items) {
        // Keys keep a map apart from a list: a map of `a` to 1 becomes (a:1()), a list of 1
        // becomes (1()).
        if (node.IsMap())
            text.append(item.key).push_back(':');
        Spell(item, text);
    }
    text.push_back(')');
}

void CollectBones(const ModelShape::List& list, std::vector<std::string>& names)
{
    for (const ModelShape& shape : list.shapes) {
        // Names stand in the order in which they first appear, a shape's own before its group's.
        // `SkinnedMesh::ReadData` fills its bones in this order.
        for (const std::string& name : {shape.bone, shape.mirrorBone})
            if (!name.empty() && std::ranges::count(names, name) == 0)
                names.push_back(name);
        CollectBones(shape.group, names);
    }
}

} // namespace

void ShapeModel::ReadData(const DataNode& node, DataReader& reader)
{
    std::string spelling;
    Spell(node, spelling);
    description = Content::Cached<Description>(spelling, [&] {
        auto made = std::make_shared<Description>();
        reader.Read(made->list, node);
        CollectBones(made->list, made->boneNames);
        return made;
    });
}

const std::vector<ModelShape>& ShapeModel::Shapes() const
{
    return Described().list.shapes;
}

const std::vector<std::string>& ShapeModel::BoneNames() const
{
    return Described().boneNames;
}

const ShapeModel::Description& ShapeModel::Described() const
{
    static const Description empty;
    return description ? *description : empty;
}
