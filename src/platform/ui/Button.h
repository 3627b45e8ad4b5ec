#pragma once

#include "platform/content/Binding.h"
#include "platform/ui/Pressable.h"

/// Calls the methods bound in its data when it is pressed. While disabled it calls nothing.
class Button final : public Pressable {
public:
    Binding onClick;
    Binding onPress;      ///< For what cannot wait until the finger lifts.
    bool feedback = true; ///< It dips while held and lights up under the mouse.

    DATA_FIELDS(onClick, onPress, feedback)

private:
    void OnPress(const Vec2&) override { onPress.Invoke(*object); }
    void OnClick() override { onClick.Invoke(*object); }
    bool BlocksWhileDisabled() const override { return true; }
};
