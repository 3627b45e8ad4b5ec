#pragma once

#include "platform/scene/DataFields.h"
#include "platform/scene/Ref.h"

class Component;
class Object;
class Routine;

/// How to make and copy the components of one class.
struct ComponentType {
    std::unique_ptr<Component> (*create)();
    void (*copyFields)(Component& to, Component& from);
};

template <class T>
const ComponentType& TypeOf()
{
    static constexpr ComponentType type{
        []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        [](Component& to, Component& from) { CopyDataFields(static_cast<T&>(to), static_cast<T&>(from)); }};
    return type;
}

/// The object that a component belongs to. The object owns the component, so this needs none of the checks of a `Ref`,
/// which on the busiest paths cost a lookup in memory of their own.
class OwningObject {
public:
    Object* Get() const { return target; }
    Object* operator->() const { return target; }
    Object& operator*() const { return *target; }
    explicit operator bool() const { return target != nullptr; }
    operator Ref<Object>() const; // Defined with the object.

    friend bool operator==(const OwningObject& a, const OwningObject& b) = default;
    friend bool operator==(const OwningObject& a, const Object* b) { return a.target == b; }
    friend bool operator==(const OwningObject& a, const Ref<Object>& b); // Defined with the object.

private:
    friend class Scene;

    Object* target = nullptr;
};

/// One piece of an object's behaviour or data. Components are called in the order of their creation, and only while
/// they are running. Those of a template are never called.
class Component : public Entity {
public:
    OwningObject object;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    /// Enabled, not destroyed, and on an object that is active in the scene.
    bool IsRunning() const { return running; }

    /// Rises with every component that is made: the order for anything that must not depend on addresses.
    std::uint64_t Serial() const { return serial; }

protected:
    /// Runs the routine up to its first wait, and from then on after each frame's `OnFrame` calls.
    void StartRoutine(Routine routine);

    /// Inside `Instantiate` once the whole copy is wired, or at the first activation of an inactive object.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    /// Once, before the first frame or physics step.
    virtual void OnStart() {}

    // A component that overrides neither is struck from the list at the first call.
    virtual void OnFrame() { wantsFrames = false; }
    virtual void OnPhysicsStep() { wantsSteps = false; }

    /// In every physics step in which a collider of `other` overlaps one of this object and either is a trigger.
    virtual void OnOverlap([[maybe_unused]] Object& other) {}

    /// After `WatchPose`: the object's layer has changed, or its world pose has since it was last read. This comes in
    /// the middle of the change, so only take note.
    virtual void OnPoseChanged() {}
    void WatchPose();

    virtual void OnQuit() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Scene;

    const ComponentType* componentType = nullptr;
    std::uint64_t serial = 0;
    bool enabled = true;
    bool running = false;
    bool created = false;
    bool startQueued = false;
    bool started = false;
    bool wantsFrames = true;
    bool wantsSteps = true;
};
