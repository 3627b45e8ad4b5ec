#pragma once

#include "platform/math/Math.h"

class DataReader;
struct DataNode;

/// A picture from an SVG file, or none. Cheap to copy.
class Sprite {
public:
    void ReadData(const DataNode& node, DataReader& reader);

    explicit operator bool() const;
    bool operator==(const Sprite& other) const;
    Vec2 Size() const; ///< As the file states it.
};
