#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>

class Entity;

/// Where references find their target. Slots are reused, and the generation tells the tenants apart.
struct Slot {
    Entity* target = nullptr;
    std::uint32_t generation = 0;
    std::unique_ptr<std::function<Entity*()>> load; ///< Finds a target whose file is read only on first use.

    Entity* Resolve();
};

/// What a `Ref` can point at: an object or a component.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    /// Marked for removal at the end of the frame. Until then it can still be read.
    bool IsDestroyed() const { return destroyed; }

private:
    friend class Object;
    friend class RefBase;
    friend class Scene;

    Slot& slot;
    Entity* copy = nullptr; ///< Set while the tree that holds this is being copied.
    bool destroyed = false;
};

/// The part of a reference that does not depend on its type.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(Slot& slot) : slot(&slot), generation(slot.generation) {}
    explicit RefBase(Entity* entity) : RefBase(entity ? RefBase(entity->slot) : RefBase()) {}

    Entity* Target() const
    {
        if (!slot || slot->generation != generation)
            return nullptr;
        return slot->target ? slot->target : slot->Resolve();
    }

    explicit operator bool() const { return Target() != nullptr; }

    /// If the target lies in the tree that is being copied, turns to its copy.
    void FollowCopy()
    {
        if (slot && slot->generation == generation && slot->target && slot->target->copy)
            *this = RefBase(slot->target->copy);
    }

protected:
    [[noreturn]] static void ThrowNone(const std::type_info& type);

private:
    Slot* slot = nullptr;
    std::uint32_t generation = 0;
};

/// A reference to an object or a component that reads as none once its target is gone. Using it then is reported as
/// a fault and abandons the running callback. It must not outlive the engine.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(T* target) : RefBase(target) {}
    Ref(T& target) : RefBase(&target) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : RefBase(other)
    {
    }

    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        T* target = Get();
        if (!target)
            ThrowNone(typeid(T));
        return *target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Target() == b.Target(); }
};
