/*
 * Steps a widget's colour and position toward a target by a share of the remaining gap, while the
 * caller keeps the timers and targets, so that each widget runs on its own.
 */
#include "interface/SpriteMotion.h"

#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr float shortestJitterWait = 0.2f;
constexpr float longestJitterWait = 0.5f;
constexpr float jitterRate = 0.18f;

} // namespace

Color* TintOf(const Object& widget)
{
    if (const Ref<Text> text = widget.Get<Text>())
        return &text->color;
    const Ref<Image> image = widget.Get<Image>();
    return image ? &image->color : nullptr;
}

void CycleTint(const Object& widget, const Color& first, const Color& second, float speed, float lerpPower,
               float& timer)
{
    if (Color* tint = TintOf(widget))
        *tint = Lerp(*tint, timer < 1 ? first : second, speed * lerpPower);
    timer += Time::Delta() * speed;
    if (timer >= 2)
        timer = 0;
}

void Jitter(Object& widget, const Vec3& center, const Vec2& reach, float speed, Vec3& target, float& nextPickTime)
{
    // The wait below is divided by the speed.
    if (speed == 0)
        return;
    if (Time::Now() > nextPickTime) {
        nextPickTime = Time::Now() + Random::Float(shortestJitterWait, longestJitterWait) / speed;
        target = center + Vec3{Random::Float(-1, 1) * reach.x, Random::Float(-1, 1) * reach.y, 0};
    }
    // At speed 1 even the longest wait closes only about 9% of the gap (0.5 * 0.18), so the widget
    // turns long before it reaches its target.
    widget.SetLocalPosition(Lerp(widget.LocalPosition(), target, Time::Delta() * jitterRate * speed));
}
