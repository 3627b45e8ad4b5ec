#pragma once

#include <memory>
#include <string>
#include <vector>

class DataReader;
struct DataNode;
struct ModelShape;

/// A list of shapes that never changes. All that are written alike share one description, so copying one costs
/// nothing and the renderer bakes each only once.
class ShapeModel {
public:
    struct Description;

    void ReadData(const DataNode& node, DataReader& reader);

    /// Null while there are no shapes.
    const std::shared_ptr<const Description>& Shared() const { return description; }

    const std::vector<ModelShape>& Shapes() const;

    /// The bones that the shapes name, each once.
    const std::vector<std::string>& BoneNames() const;

private:
    const Description& Described() const;

    std::shared_ptr<const Description> description;
};
