#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Pressable.h"

class Rect;

/// Tilts a stick of the input map toward the pointer that holds it.
class OnScreenStick final : public Pressable {
public:
    std::string control{Control::leftStick};
    Ref<Rect> knob;
    float range = 64; ///< From the middle to full tilt.

    DATA_FIELDS(control, knob, range)

private:
    void OnPress(const Vec2& point) override { OnDrag(point); }
    void OnDrag(const Vec2& point) override;
    void OnRelease() override { Tilt({}); }
    bool KeepsDrags() const override { return true; }

    void Tilt(const Vec2& tilt);
};

/// Holds a button of the input map down for as long as a pointer holds it.
class OnScreenButton final : public Pressable {
public:
    std::string control;

    DATA_FIELDS(control)

private:
    void OnPress(const Vec2&) override { Input::Get().SetVirtual(control, {1, 0}); }
    void OnRelease() override { Input::Get().SetVirtual(control, {}); }
    bool KeepsDrags() const override { return true; }
};

enum class Device { Touch, Keyboard };

constexpr std::string_view EnumNames(Device)
{
    return "touch, keyboard";
}

/// Hides its object when the game is played with the other kind of device.
class ShowWith final : public Component {
public:
    Device device = Device::Touch;

    DATA_FIELDS(device)

private:
    void OnEnable() override { object->SetActive(Input::Get().IsTouch() == (device == Device::Touch)); }
};
