/*
 * Turns content nodes into typed values, throwing a ContentError placed at the node when a value
 * does not fit. Vectors and angles go back through the number overloads, so the same limits hold
 * for each of their parts. A reference inside the template being built is resolved at once through
 * its blueprint; one to another template is loaded later.
 */
#include "platform/content/DataReader.h"

#include "platform/content/Blueprint.h"
#include "platform/content/Content.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"

#include <charconv>

namespace {

/// Far beyond any real value, and small enough that sums and products of a few such numbers do not overflow.
constexpr float largestNumber = 1'000'000;

template <class T>
T WithinReason(T number, const DataNode& node)
{
    // A double holds any int exactly, so even the lowest int has an absolute value here. The limit
    // itself passes.
    if (std::abs(static_cast<double>(number)) > largestNumber)
        node.Fail(fmt::format("'{}' is beyond a million", node.text));
    return number;
}

template <class T, class... Base>
std::optional<T> Parse(std::string_view text, Base... base)
{
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
    // The whole text must be used up: "12px" stops at the "p" and gives nothing, as does a number
    // too large for T.
    return error == std::errc{} && stop == end ? std::optional{value} : std::nullopt;
}

/// The place of a name in a list such as "a, b, c".
std::optional<int> IndexOfName(std::string_view names, std::string_view name)
{
    for (int index = 0; !names.empty(); ++index) {
        const size_t comma = std::min(names.find(','), names.size());
        if (names.substr(0, comma) == name)
            return index;
        // In "a, b, c" the comma at 1 leads to 3, where "b" starts. After the last name the
        // minimum turns npos into the full length, which empties the list and ends the loop.
        names.remove_prefix(std::min(names.find_first_not_of(", ", comma), names.size()));
    }
    return std::nullopt;
}

template <class Vector>
void ReadVector(DataReader& reader, Vector& value, const DataNode& node)
{
    // A single value fills every component, so "2" gives (2, 2, 2) for a Vec3. A node without a
    // value counts as an empty list and fails on its length.
    if (!node.IsScalar() && std::ssize(node.List()) != Vector::length())
        node.Fail(fmt::format("expected {} numbers", Vector::length()));
    for (int i = 0; i < Vector::length(); ++i)
        reader.Read(value[i], node.IsScalar() ? node : node.items[i]);
}

std::optional<Color> ParseHexColor(std::string_view digits)
{
    const auto packed = digits.size() == 6 ? Parse<unsigned>(digits, 16) : std::nullopt;
    if (!packed)
        return std::nullopt;
    // For "ff8000" the shifts give 255, 128 and 0, hence red 1, green about 0.5 and blue 0.
    const auto channel = [&](int shift) { return static_cast<float>((*packed >> shift) & 0xff) / 255; };
    return Color{channel(16), channel(8), channel(0), 1};
}

} // namespace

void DataReader::Read(bool& value, const DataNode& node)
{
    if (node.Scalar() != "true" && node.text != "false")
        node.Fail("expected true or false");
    value = node.text == "true";
}

void DataReader::Read(int& value, const DataNode& node)
{
    const auto number = Parse<int>(node.Scalar());
    if (!number)
        node.Fail(fmt::format("expected a whole number, not '{}'", node.text));
    value = WithinReason(*number, node);
}

void DataReader::Read(float& value, const DataNode& node)
{
    const auto number = Parse<float>(node.Scalar());
    // from_chars also accepts "inf" and "nan", and a NaN would slip through WithinReason, where
    // its comparison is false.
    if (!number || !std::isfinite(*number))
        node.Fail(fmt::format("expected a number, not '{}'", node.text));
    value = WithinReason(*number, node);
}

void DataReader::Read(std::string& value, const DataNode& node)
{
    value = node.IsNone() ? "" : node.Scalar();
}

void DataReader::Read(Vec2& value, const DataNode& node)
{
    ReadVector(*this, value, node);
}

void DataReader::Read(Vec2i& value, const DataNode& node)
{
    ReadVector(*this, value, node);
}

void DataReader::Read(Vec3& value, const DataNode& node)
{
    ReadVector(*this, value, node);
}

void DataReader::Read(Vec4& value, const DataNode& node)
{
    ReadVector(*this, value, node);
}

void DataReader::Read(Quat& value, const DataNode& node)
{
    // ReadVector would take a single number for all three angles, which is refused here.
    if (!node.IsList())
        node.Fail("expected 3 angles");
    Vec3 angles;
    Read(angles, node);
    value = FromEuler(angles);
}

void DataReader::Read(Color& value, const DataNode& node)
{
    const size_t slash = node.Scalar().find('/');
    const std::string_view name = node.text.substr(0, slash);
    // Hex digits are tried first, so a palette entry named "facade", itself six hex digits, is
    // never looked up.
    auto color = ParseHexColor(name);
    if (const DataNode* entry = color ? nullptr : Content::Document("palette").Find(name))
        color = ParseHexColor(entry->Scalar());
    if (!color)
        node.Fail(fmt::format("'{}' is neither in the palette nor six hex digits", name));

    if (slash != std::string_view::npos) {
        const auto opacity = Parse<float>(node.text.substr(slash + 1));
        // Written as a negated range so that NaN, for which both comparisons are false, is
        // refused.
        if (!opacity || !(*opacity >= 0 && *opacity <= 1))
            node.Fail("expected an opacity from 0 to 1 after the '/'");
        color->a = *opacity;
    }
    value = *color;
}

void DataReader::ReadNamedFields(std::string_view names, std::span<const Field> fields, const DataNode& node)
{
    for (const DataNode& item : node.Map()) {
        const auto index = IndexOfName(names, item.key);
        if (!index)
            item.Fail(fmt::format("unknown field of '{}'", node.key));
        // The names and fields run in parallel, so a name's position picks its field. Fields that
        // the node leaves out are not touched.
        fields[*index].read(*this, fields[*index].member, item);
    }
}

int DataReader::ReadEnum(const DataNode& node, std::string_view names)
{
    const auto index = IndexOfName(names, node.Scalar());
    if (!index)
        node.Fail(fmt::format("'{}' is none of: {}", node.text, names));
    return *index;
}

RefBase DataReader::ReadRef(const DataNode& node, Picker pick, const std::type_info& type) const
{
    if (node.IsNone())
        return {};

    const auto pickFrom = [pick, &type](Object& object, const DataNode& at) {
        Entity* entity = pick(object);
        if (!entity)
            at.Fail(fmt::format("'{}' has no {}", at.text, TypeName(type)));
        return entity;
    };

    // "$arm" gives 0 and stays in this template. "Foes/Wolf$arm" gives 9, which splits path from
    // names; without a "$" the whole text is the path and the top object is meant.
    const size_t dollar = std::min(node.Scalar().find('$'), node.text.size());
    if (dollar == 0 || node.text == ".") {
        if (!blueprint)
            node.Fail("only the fields of a component can refer to an object");
        Object& target = dollar == 0 ? FindByName(blueprint->TopOfFile(node), node.text, node) : *blueprint->object;
        return RefBase{pickFrom(target, node)};
    }

    const std::string_view path = node.text.substr(0, dollar);
    // Checked now, so that a misspelt path is blamed on this field at once. Loading waits, so that
    // two templates can refer to each other: a direct Load would find the entry of the one still
    // being built null.
    Content::Locate(node, path, ".yaml");
    return Content::Get().Defer([node, path, dollar, pickFrom]() -> Entity* {
        const Ref<Object> top = Content::Load(path);
        return top ? pickFrom(FindByName(*top, node.text.substr(dollar), node), node) : nullptr;
    });
}
