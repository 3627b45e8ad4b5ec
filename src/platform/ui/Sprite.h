#pragma once

#include "platform/math/Math.h"

#include <memory>
#include <string_view>

class DataReader;
struct Raster;
struct DataNode;

/// A picture from an SVG file, or none. Cheap to copy.
class Sprite {
public:
    void ReadData(const DataNode& node, DataReader& reader);

    explicit operator bool() const { return file != nullptr; }
    bool operator==(const Sprite& other) const = default;
    Vec2 Size() const;    ///< As the file states it.
    float Border() const; ///< How much of each edge keeps its size when the sprite is stretched.

    /// The same for all copies, and different for every file.
    const void* Identity() const { return file.get(); }

    /// Draws it with that many pixels along its longer side.
    Raster Rasterize(int longSide) const;

private:
    struct File;

    std::shared_ptr<const File> file;
};
