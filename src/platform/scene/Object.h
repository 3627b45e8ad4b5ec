#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

#include <string>
#include <string_view>
#include <vector>

/// The children of an object. Unlike a vector's, its iterators survive children being added meanwhile.
class ChildRange {
public:
    struct End {};

    struct Iterator {
        const std::vector<Object*>* children;
        size_t index;

        Object& operator*() const { return *(*children)[index]; }
        void operator++() { ++index; }
        bool operator==(End) const { return index >= children->size(); }
    };

    explicit ChildRange(const std::vector<Object*>& children) : children(children) {}

    Iterator begin() const { return {&children, 0}; }
    End end() const { return {}; }

private:
    const std::vector<Object*>& children;
};

/// A node of the scene or of a template: a name, a pose under its parent, and components. Made by `Instantiate` or
/// `CreateObject`, and ended by `Destroy`.
class Object final : public Entity {
public:
    std::string name;

    // The tree
    Ref<Object> Parent() const { return parent; }
    ChildRange Children() const { return ChildRange{children}; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(index); }

    /// Moves under another object, or to the top of the scene, and keeps the world pose.
    void SetParent(Ref<Object> newParent);

    /// Follows names parted by '/' down from here.
    Ref<Object> Find(std::string_view path) const;

    /// The names from the top of the tree down to here, for messages.
    std::string Path() const;
    bool IsWithin(const Object& ancestor) const;

    // Switches
    bool IsActive() const { return active; }
    bool IsActiveInScene() const { return activeInScene; } ///< It and all above it are active.
    void SetActive(bool value);
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value);

    /// Lets an object at the top of the scene outlive scene loads.
    void KeepAcrossLoads() { keptAcrossLoads = true; }

    // The pose under the parent
    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void ScaleBy(float factor) { SetLocalScale(localScale * factor); }

    /// Turns about one of its own axes.
    void Rotate(const Vec3& axis, float degrees);

    /// From now on the local pose is also the world pose, whatever the parent does.
    void IgnoreParentPose();

    // The pose in the world
    Vec3 Position() const { return World().matrix[3]; }
    Quat Rotation() const { return World().rotation; }
    Vec3 Scale() const { return World().scale; } ///< The product of all scales above, axis by axis.
    const Mat4& Matrix() const { return World().matrix; }
    Vec3 Forward() const { return Rotation() * Axis::forward; }
    Vec3 Right() const { return Rotation() * Axis::right; }
    Vec3 Up() const { return Rotation() * Axis::up; }
    Vec3 ToWorld(const Vec3& localPoint) const { return Matrix() * Vec4{localPoint, 1}; }
    Vec3 ToLocal(const Vec3& worldPoint) const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void MoveBy(const Vec3& offset) { SetPosition(Position() + offset); }
    void LookAt(const Vec3& point) { SetRotation(LookRotation(point - Position())); }

    // Components
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    Component& Add(const ComponentType& type);

    template <class T>
    Ref<T> Add()
    {
        return static_cast<T&>(Add(TypeOf<T>()));
    }

    /// The first component of that class, or none.
    template <class T>
    Ref<T> Get() const
    {
        for (const auto& component : components)
            if (T* match = As<T>(*component))
                return match;
        return {};
    }

    /// Calls `visit` with every component of that class here and below, active or not.
    template <class T, class Visitor>
    void ForEachInTree(Visitor&& visit) const
    {
        for (size_t i = 0; i < components.size(); ++i)
            if (T* match = As<T>(*components[i]))
                visit(*match);
        for (const Object& child : Children())
            child.ForEachInTree<T>(visit);
    }

private:
    friend class Component;
    friend class Scene;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
    };

    template <class T>
    static T* As(Component& component)
    {
        // Shots ask this of everything they touch, and comparing one address is far cheaper than a dynamic cast.
        if constexpr (std::is_final_v<T>)
            return component.componentType == &TypeOf<T>() ? static_cast<T*>(&component) : nullptr;
        else
            return dynamic_cast<T*>(&component);
    }

    const WorldPose& World() const
    {
        if (worldStale)
            ComputeWorld();
        return world;
    }

    const Object* PoseParent() const { return ignoresParentPose ? nullptr : parent; }
    void ComputeWorld() const;
    void InvalidateWorld();
    void NotifyWatchers();

    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    size_t storeIndex = 0; ///< Where the scene keeps it.

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable WorldPose world;
    mutable bool worldStale = true; ///< When set, it is set in all that follow this pose too.

    Layer layer = Layer::Default;
    bool active = true;
    bool activeInScene = false;
    bool isTemplate = false;
    bool keptAcrossLoads = false;
    bool poseWatched = false;
    bool ignoresParentPose = false;
};

inline OwningObject::operator Ref<Object>() const
{
    return target;
}

inline bool operator==(const OwningObject& a, const Ref<Object>& b)
{
    return a.Get() == b.Get();
}

/// An empty object at the origin of its parent.
Ref<Object> CreateObject(std::string name, Ref<Object> parent = {});

/// Deep-copies a template or a live object. References into its tree point at the copy; all others are kept. The copy
/// has the original's local pose, or the given world pose.
Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent = {});
Ref<Object> Instantiate(Ref<Object> original, const Vec3& position, const Quat& rotation, Ref<Object> parent = {});

/// Copies a component's object, and returns that component of the copy.
template <std::derived_from<Component> T, class... Placement>
Ref<T> Instantiate(Ref<T> original, Placement&&... placement)
{
    return Instantiate(original->object, std::forward<Placement>(placement)...)->template Get<T>();
}

/// Marks an object with all below it, or one component, for removal at the end of the frame. None is ignored.
void Destroy(Ref<Object> object);
void DestroyComponent(Ref<Component> component);
void DestroyAfter(Ref<Object> object, float gameSeconds);
void DestroyChildren(Ref<Object> parent);
