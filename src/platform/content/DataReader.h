#pragma once

#include "platform/content/DataNode.h"
#include "platform/scene/Object.h"

#include <optional>
#include <span>

struct Blueprint;

/// Turns data into fields. It knows numbers, texts, vectors, colours, lists, references, enumerations that have an
/// `EnumNames`, records that have `DATA_FIELDS`, and any class with a member `ReadData(const DataNode&, DataReader&)`.
/// Whatever does not fit is a `ContentError`.
class DataReader {
public:
    /// For data outside any object, which can refer only to other files.
    DataReader() = default;
    explicit DataReader(const Blueprint& blueprint) : blueprint(&blueprint) {}

    void Read(bool& value, const DataNode& node);
    void Read(int& value, const DataNode& node);
    void Read(float& value, const DataNode& node);
    void Read(std::string& value, const DataNode& node);
    void Read(Vec2& value, const DataNode& node); ///< A single number stands for all parts.
    void Read(Vec2i& value, const DataNode& node);
    void Read(Vec3& value, const DataNode& node);
    void Read(Vec4& value, const DataNode& node);
    void Read(Quat& value, const DataNode& node);  ///< Three angles.
    void Read(Color& value, const DataNode& node); ///< A palette name or hex digits, then perhaps "/opacity".

    template <class T>
    void Read(Ref<T>& value, const DataNode& node)
    {
        const Picker pick = [](Object& object) -> Entity* {
            if constexpr (std::is_same_v<T, Object>)
                return &object;
            else
                return object.Get<T>().Get();
        };
        static_cast<RefBase&>(value) = ReadRef(node, pick, typeid(T));
    }

    template <class T>
    void Read(std::optional<T>& value, const DataNode& node)
    {
        value.reset();
        if (!node.IsNone())
            Read(value.emplace(), node);
    }

    template <class T>
    void Read(std::vector<T>& values, const DataNode& node)
    {
        values.clear();
        values.reserve(node.List().size());
        for (const DataNode& item : node.items)
            Read(values.emplace_back(), item);
    }

    /// A shorter list leaves the rest at their defaults.
    template <class T, size_t Count>
    void Read(std::array<T, Count>& values, const DataNode& node)
    {
        if (node.List().size() > Count)
            node.Fail("expected at most " + std::to_string(Count) + " entries");
        for (size_t i = 0; i < node.items.size(); ++i)
            Read(values[i], node.items[i]);
    }

    template <class T>
    void Read(NamedList<T>& values, const DataNode& node)
    {
        values.clear();
        for (const DataNode& item : node.Map())
            Read(values.emplace_back(item.key, T{}).second, item);
    }

    template <class T>
    void Read(T& value, const DataNode& node)
    {
        if constexpr (std::is_enum_v<T>)
            value = static_cast<T>(ReadEnum(node, EnumNames(value)));
        else if constexpr (requires { value.ReadData(node, *this); })
            value.ReadData(node, *this);
        else
            ReadFields(value, node);
    }

    /// Reads a map into the `DATA_FIELDS` of a record.
    template <class T>
    void ReadFields(T& record, const DataNode& node)
    {
        if constexpr (HasDataFields<T>) {
            record.VisitFields([&]<class... Members>(const char* names, Members&... members) {
                const Field fields[] = {Field{&members, &ReadMember<Members>}...};
                ReadNamedFields(names, fields, node);
            });
        } else {
            static_assert(std::is_base_of_v<Component, T>, "this type cannot be read from data");
            ReadNamedFields("", {}, node);
        }
    }

private:
    using Picker = Entity* (*)(Object&);

    struct Field {
        void* member;
        void (*read)(DataReader&, void*, const DataNode&);
    };

    template <class T>
    static void ReadMember(DataReader& reader, void* member, const DataNode& node)
    {
        reader.Read(*static_cast<T*>(member), node);
    }

    void ReadNamedFields(std::string_view names, std::span<const Field> fields, const DataNode& node);
    static int ReadEnum(const DataNode& node, std::string_view names);
    RefBase ReadRef(const DataNode& node, Picker pick, const std::type_info& type) const;

    const Blueprint* blueprint = nullptr;
};

/// Reads a value that refers to no object.
template <class T>
T ReadAs(const DataNode& node)
{
    T value{};
    DataReader{}.Read(value, node);
    return value;
}
