/*
 * Reads the entries of a model from data and refuses those that are contradictory or would grow
 * too large. A list may stand in another file, and its shapes may be groups with lists of their
 * own, so reading goes back and forth between List and ModelShape. The lists now open are kept in
 * a stack shared through the Scene, which is how a nested list notices that it is inside itself.
 * Each shape is checked after its fields, and thus after the members of its group.
 */
#include "platform/render/ModelShape.h"

#include "platform/content/Content.h"
#include "platform/content/DataReader.h"
#include "platform/content/RequireAtMost.h"
#include "platform/scene/Scene.h"

#include <fmt/core.h>

namespace {

constexpr int fewestSides = 3;
constexpr int mostSides = 128;
constexpr double mostSolids = 20'000;
/// Units along any one axis. A room is 36 across, and a larger solid would be lit in a needless multitude of pieces.
constexpr int largestSize = 100;
constexpr int largestTaper = 10; ///< A factor on the top.

/// The lists that are being read, outermost first.
struct OpenLists {
    std::vector<const DataNode*> nodes;
};

// Keeps a list on the stack for as long as it is being read. Lists are told apart by the address
// of their node, not by their contents.
class OpenList {
public:
    OpenList(const DataNode& list, const DataNode& source)
    {
        // Checked before the push, because the destructor does not run for an object whose
        // constructor throws, and the entry would stay behind.
        if (std::ranges::count(open, &list) > 0)
            source.Fail("this list of shapes ends up containing itself");
        open.push_back(&list);
    }
    ~OpenList() { open.pop_back(); }

private:
    std::vector<const DataNode*>& open = Scene::Shared<OpenLists>().nodes;
};

// An empty list counts as not given, just like a missing field.
int KindCount(const ModelShape& shape)
{
    return shape.box.has_value() + shape.wedge.has_value() + shape.sphere.has_value() + shape.cylinder.has_value() +
           shape.cone.has_value() + shape.quad.has_value() + shape.disc.has_value() + shape.ring.has_value() +
           !shape.lathe.empty() + !shape.extrude.empty() + !shape.rod.empty() + !shape.group.shapes.empty();
}

float Largest(const Vec2& size)
{
    // Signs are dropped, so that -150 is held to the same limit as 150.
    return std::max(std::abs(size.x), std::abs(size.y));
}

float Largest(const Vec3& size)
{
    return std::max({std::abs(size.x), std::abs(size.y), std::abs(size.z)});
}

template <class Size>
float Largest(const std::optional<Size>& size)
{
    return size ? Largest(*size) : 0;
}

// The largest distance from zero along any axis, not the span of the points. No points give 0.
template <class Point>
float Largest(const std::vector<Point>& points)
{
    float largest = 0;
    for (const Point& point : points)
        largest = std::max(largest, Largest(point));
    return largest;
}

void RequireModestSizes(const ModelShape& shape, const DataNode& node)
{
    const std::pair<std::string_view, float> sizes[] = {
        {"box", Largest(shape.box)},           {"wedge", Largest(shape.wedge)}, {"sphere", Largest(shape.sphere)},
        {"cylinder", Largest(shape.cylinder)}, {"cone", Largest(shape.cone)},   {"quad", Largest(shape.quad)},
        {"disc", Largest(shape.disc)},         {"ring", Largest(shape.ring)},   {"lathe", Largest(shape.lathe)},
        {"extrude", Largest(shape.extrude)},   {"rod", Largest(shape.rod)},     {"depth", std::abs(shape.depth)},
        {"width", Largest(shape.width)},       {"scale", Largest(shape.scale)}, {"lean", Largest(shape.lean)},
    };
    for (const auto& [field, size] : sizes)
        RequireAtMost(node, field, size, largestSize);
    RequireAtMost(node, "taper", Largest(shape.taper), largestTaper);

    // A jitter of size is a share of it, and more than the whole would again make a solid of any size.
    if (const DataNode* jitter = node.Find("jitter")) {
        // Without this node the jitter keeps its defaults of 0, and there is nothing to check.
        RequireAtMost(*jitter, "size", std::abs(shape.jitter.size), 1);
        RequireAtMost(*jitter, "scale", Largest(shape.jitter.scale), 1);
    }
}

} // namespace

// A single colour becomes a list of one, so that later code has only one form to handle.
void ModelShape::Colors::ReadData(const DataNode& node, DataReader& reader)
{
    if (node.IsScalar())
        reader.Read(choices.emplace_back(), node);
    else
        reader.Read(choices, node);
}

void ModelShape::List::ReadData(const DataNode& node, DataReader& reader)
{
    const DataNode& list = Content::Include(node);
    // Must be open before the shapes are read, since their groups look for it on the stack.
    const OpenList open{list, node};
    reader.Read(shapes, list);
    // Include gives back the node itself where the shapes are written in place, and the file then
    // stays empty.
    if (&list != &node && list.file)
        file = *list.file;
}

void ModelShape::ReadData(const DataNode& node, DataReader& reader)
{
    reader.ReadFields(*this, node);

    if (KindCount(*this) != 1)
        node.Fail("expected one of: box, wedge, sphere, cylinder, cone, quad, disc, ring, lathe, extrude, rod, group");
    // Empty lists pass, as they mean another kind of shape. An outline to extrude needs three
    // points to enclose anything.
    if (lathe.size() == 1 || rod.size() == 1 || (!extrude.empty() && extrude.size() < 3))
        node.Fail("too few points");
    if (sides && (*sides < fewestSides || *sides > mostSides))
        node.Fail(fmt::format("'sides' must be from {} to {}", fewestSides, mostSides));
    if (sweep <= 0 || sweep > 360)
        node.Fail("'sweep' must be above 0 and at most 360");
    // Comes before SolidCount, where a count of 0 or below would make the product small and hide
    // the others.
    if (std::min({row.count, circle.count, grid.count[0], grid.count[1], grid.count[2]}) < 1)
        node.Fail("a count must be at least 1");
    if (SolidCount() > mostSolids)
        node.Fail("too many copies");
    RequireModestSizes(*this, node);
    mirror = mirror || !mirrorBone.empty();
}

// Counts in double, since a product of large counts could overflow an int. A group of 4 solids
// with a row of 10 and a mirror makes 4 * 10 * 2 = 80.
double ModelShape::SolidCount() const
{
    double solids = group.shapes.empty() ? 1 : 0;
    for (const ModelShape& member : group.shapes)
        solids += member.SolidCount();
    return solids * row.count * circle.count * grid.count[0] * grid.count[1] * grid.count[2] *
           static_cast<double>(std::max<size_t>(places.size(), 1)) * (mirror ? 2 : 1);
}
