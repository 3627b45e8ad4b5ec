#pragma once

#include "platform/scene/Object.h"

/// A widget that takes the presses within its rectangle. It serves one pointer at a time. Points are in canvas units,
/// and every press ends in `OnRelease`, after `OnClick` if it was let go over the widget.
class Pressable : public Component {
public:
    bool IsHeld() const { return held; }

    /// Active, and not faded away.
    bool IsShown() const;

protected:
    void OnCreate() override;
    void OnDisable() override;

    virtual void OnPress([[maybe_unused]] const Vec2& point) {}
    virtual void OnDrag([[maybe_unused]] const Vec2& point) {}
    virtual void OnClick() {}
    virtual void OnRelease() {}

    /// Otherwise a drag that begins here goes to the list around it.
    virtual bool KeepsDrags() const { return false; }
    virtual bool BlocksWhileDisabled() const { return false; }

private:
    friend class Widgets;

    bool Covers(const Vec2& point) const;

    bool held = false;
};

/// Keeps presses from whatever lies under it.
class Blocker final : public Pressable {};
