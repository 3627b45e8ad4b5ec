/*
 * Collects a frame's triangles as index lists per pass over one shared vertex list. Blended
 * triangles reach the sorted result only through a closed layer, so CloseLayer must follow them
 * before SortLayers.
 */
#include "platform/render/WorldBatch.h"

void WorldBatch::Clear()
{
    vertices.clear();
    layers.clear();
    for (auto& pass : indices)
        pass.clear();
}

void WorldBatch::RepeatBehind(size_t firstVertex, size_t firstIndex)
{
    // Fixed before the loop, which appends to the list it reads. From vertex 10 of 14 the offset
    // is 4, so index 12 becomes 16.
    const size_t lastVertex = vertices.size();
    const auto offset = static_cast<std::uint32_t>(lastVertex - firstVertex);
    vertices.reserve(lastVertex + offset);
    for (size_t i = firstVertex; i < lastVertex; ++i)
        vertices.push_back({vertices[i].position - Vec3{0, 0, hiddenLead},
                            PackedColor{Vec4{vertices[i].color} * lightBehindShare + 0.5f}});
    const std::vector<std::uint32_t>& blended = indices[Blended];
    for (size_t i = firstIndex; i < blended.size(); ++i)
        indices[LightBehind].push_back(blended[i] + offset);
}

void WorldBatch::CloseLayer(float depth)
{
    const size_t begin = layers.empty() ? 0 : layers.back().end;
    if (begin < indices[Blended].size())
        layers.push_back({depth, begin, indices[Blended].size()});
}

void WorldBatch::SortLayers()
{
    // Stable, so layers of equal depth keep the order they were closed in.
    std::ranges::stable_sort(layers, std::greater{}, &Layer::depth);
    std::vector<std::uint32_t>& sorted = indices[Blended];
    // The layers' ranges count in the old order, which now lies in `unsorted`.
    sorted.swap(unsorted);
    sorted.clear();
    for (const Layer& layer : layers)
        sorted.insert(sorted.end(), unsorted.begin() + layer.begin, unsorted.begin() + layer.end);
}

size_t WorldBatch::TriangleCount() const
{
    size_t count = 0;
    for (const auto& pass : indices)
        count += pass.size() / 3;
    return count;
}
