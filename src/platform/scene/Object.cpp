/*
 * Keeps the tree of objects and their poses, and leaves storage, activity and lifetime to the
 * scene. Setters in world space convert to the parent's space and end in the local setters, which
 * mark the cached world pose stale here and below. It is computed again only when read, parents
 * first.
 */
#include "platform/scene/Object.h"

#include "platform/scene/Scene.h"

namespace {

/// An axis that is scaled to nothing has no way back, and gives 0.
Vec3 Unscale(const Vec3& value, const Vec3& scale)
{
    Vec3 result;
    for (int axis = 0; axis < 3; ++axis)
        result[axis] = std::abs(scale[axis]) > 1e-9f ? value[axis] / scale[axis] : 0;
    return result;
}

} // namespace

void Object::SetParent(Ref<Object> newParent)
{
    if (newParent.Get() == parent)
        return;

    // A copy, since World() returns the cache itself, which is overwritten as the pose is read
    // again below.
    const WorldPose pose = World();
    Scene::Get().Reattach(*this, newParent.Get());
    // The local setters skip values that stay equal, yet the world pose depends on the new parent
    // even then.
    InvalidateWorld();
    SetPosition(pose.matrix[3]);
    SetRotation(pose.rotation);
    // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
    SetLocalScale(PoseParent() ? Unscale(pose.scale, parent->Scale()) : pose.scale);
    Scene::Get().UpdateActivity(*this);
}

Ref<Object> Object::Find(std::string_view path) const
{
    // For "arm/hand" the slash is at 3: "arm" is sought here and "hand" below it. The first child
    // of that name decides, and a later namesake is not tried if the rest of the path fails there.
    const size_t slash = path.find('/');
    for (Object* child : children)
        if (child->name == path.substr(0, slash))
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    return {};
}

std::string Object::Path() const
{
    return parent ? parent->Path() + "/" + name : name;
}

bool Object::IsWithin(const Object& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Object::SetActive(bool value)
{
    if (std::exchange(active, value) != value)
        Scene::Get().UpdateActivity(*this);
}

void Object::SetLayer(Layer value)
{
    if (std::exchange(layer, value) != value)
        NotifyWatchers();
}

void Object::SetLocalPosition(const Vec3& position)
{
    // The exchange returns the old value, which is compared with the member after it has taken the
    // new one.
    if (std::exchange(localPosition, position) != localPosition)
        InvalidateWorld();
}

void Object::SetLocalRotation(const Quat& rotation)
{
    if (std::exchange(localRotation, rotation) != localRotation)
        InvalidateWorld();
}

void Object::SetLocalScale(const Vec3& scale)
{
    if (std::exchange(localScale, scale) != localScale)
        InvalidateWorld();
}

void Object::Rotate(const Vec3& axis, float degrees)
{
    // Normalized, so that rounding errors do not pile up over many small turns.
    if (degrees != 0)
        SetLocalRotation(glm::normalize(localRotation * AngleAxis(degrees, axis)));
}

void Object::IgnoreParentPose()
{
    ignoresParentPose = true;
    InvalidateWorld();
}

Vec3 Object::ToLocal(const Vec3& worldPoint) const
{
    const Vec3 inParent = PoseParent() ? parent->ToLocal(worldPoint) : worldPoint;
    // Undoes the pose in reverse order: position, rotation, scale. Without rotation, a point at 6
    // in the parent, with position 2 and scale 2, comes out at 2.
    return Unscale(Inverse(localRotation) * (inParent - localPosition), localScale);
}

void Object::SetPosition(const Vec3& position)
{
    SetLocalPosition(PoseParent() ? parent->ToLocal(position) : position);
}

void Object::SetRotation(const Quat& rotation)
{
    SetLocalRotation(PoseParent() ? glm::normalize(Inverse(parent->Rotation()) * rotation) : rotation);
}

Component& Object::Add(const ComponentType& type)
{
    Component& component = Scene::Get().MakeComponent(*this, type);
    Scene::Get().UpdateRunning(component);
    return component;
}

void Object::ComputeWorld() const
{
    world = {ComposeMatrix(localPosition, localRotation, localScale), localRotation, localScale};
    if (PoseParent()) {
        // Reading the parent's pose refreshes it first, so an object with a fresh pose never
        // follows a stale one.
        const WorldPose& above = parent->World();
        world = {above.matrix * world.matrix, above.rotation * localRotation, above.scale * localScale};
    }
    worldStale = false;
}

void Object::InvalidateWorld()
{
    // When this is stale already, so is all that follows it, and the watchers have been told. They
    // hear of the next move only after the pose has been read.
    if (std::exchange(worldStale, true))
        return;
    NotifyWatchers();
    // Children that ignore the parent's pose keep theirs, and so does all below them.
    for (Object* child : children)
        if (!child->ignoresParentPose)
            child->InvalidateWorld();
}

void Object::NotifyWatchers()
{
    if (poseWatched)
        for (const auto& component : components)
            component->OnPoseChanged();
}

Ref<Object> CreateObject(std::string name, Ref<Object> parent)
{
    Object& object = Scene::Get().MakeObject(std::move(name), parent.Get());
    Scene::Get().UpdateActivity(object);
    return object;
}

Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent)
{
    Object& clone = Scene::Get().Clone(*original, parent.Get());
    Scene::Get().UpdateActivity(clone);
    return clone;
}

Ref<Object> Instantiate(Ref<Object> original, const Vec3& position, const Quat& rotation, Ref<Object> parent)
{
    Object& clone = Scene::Get().Clone(*original, parent.Get());
    // Placed before its activity is updated, so whatever that sets off finds the copy where it
    // belongs.
    clone.SetPosition(position);
    clone.SetRotation(rotation);
    Scene::Get().UpdateActivity(clone);
    return clone;
}

void Destroy(Ref<Object> object)
{
    if (object)
        Scene::Get().MarkDestroyed(*object);
}

void DestroyComponent(Ref<Component> component)
{
    if (component)
        Scene::Get().MarkDestroyed(*component);
}

void DestroyAfter(Ref<Object> object, float gameSeconds)
{
    Scene::Get().ScheduleDestroy(object, gameSeconds);
}

void DestroyChildren(Ref<Object> parent)
{
    if (parent)
        for (Object& child : parent->Children())
            Destroy(child);
}
