#pragma once

class DataReader;
struct DataNode;

/// A typeface, or none. Cheap to copy.
class Font {
public:
    void ReadData(const DataNode& node, DataReader& reader);

    explicit operator bool() const;
    bool operator==(const Font& other) const;
};
