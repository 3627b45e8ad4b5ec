#include "platform/animation/Trail.h"

#include "platform/animation/Animation.h"
#include "platform/animation/Gradient.h"

std::span<Trail* const> Trail::Running()
{
    return Animation::Get().trails.All();
}

void Trail::OnEnable()
{
    Animation::Get().trails.Add(*this);
}

void Trail::OnDisable()
{
    Animation::Get().trails.Remove(*this);
    points.clear();
}

TrailView Trail::View(size_t index) const
{
    const Point& point = points[index];
    const float share = life > 0 ? point.age / life : 1;
    return {point.position, SampleColors(colors, share), Lerp(width, 0.0f, share) * std::abs(object->Scale().z)};
}

void Trail::Advance(float seconds)
{
    for (Point& point : points)
        point.age += seconds;
    std::erase_if(points, [&](const Point& point) { return point.age > life; });

    // The head stays on the object, and is left behind only once it is far enough from the point before it.
    const size_t count = points.size();
    if (count >= 2 && Distance(points[count - 2].position, points[count - 1].position) < spacing)
        points.pop_back();
    points.push_back({object->Position()});
}
