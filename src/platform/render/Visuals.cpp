/*
 * Walks the scene from its roots, parents before children, and lists the running components that
 * shape the picture. Each mesh is paired with the silhouette that the walk carries down to it. The
 * lists hold plain pointers into the scene, so they are good only while those components live.
 */
#include "platform/render/Visuals.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace {

template <class T>
const T* RunningOn(const Object& object)
{
    const T* component = object.Get<T>().Get();
    return component && component->IsRunning() ? component : nullptr;
}

template <class T>
void Collect(const Object& object, std::vector<const T*>& found)
{
    if (const T* component = RunningOn<T>(object))
        found.push_back(component);
}

template <class T>
void Collect(const Object& object, const Silhouette* silhouette, std::vector<Shown<T>>& found)
{
    if (const T* component = RunningOn<T>(object))
        found.push_back({component, silhouette});
}

void CollectEffects(const Object& volume, std::vector<const PostEffect*>& effects)
{
    for (const auto& component : volume.Components())
        if (const auto* effect = dynamic_cast<const PostEffect*>(component.get()); effect && effect->IsRunning())
            effects.push_back(effect);
}

bool Outranks(const Atmosphere& one, const Atmosphere* other)
{
    // At equal priority the higher serial wins: (1, 7) beats (1, 4), and (2, 1) beats both. The
    // place in the scene does not matter.
    return !other || std::pair{one.priority, one.Serial()} > std::pair{other->priority, other->Serial()};
}

void Visit(const Object& object, Visuals& visuals, const Silhouette* silhouette)
{
    // This leaves out everything below the object too.
    if (!object.IsActive())
        return;

    // It replaces the inherited one for this object and those below; siblings still get their
    // parent's.
    if (const auto* own = RunningOn<Silhouette>(object))
        silhouette = own;
    Collect(object, silhouette, visuals.meshes);
    Collect(object, silhouette, visuals.figures);
    Collect(object, visuals.lights);
    Collect(object, visuals.glows);
    Collect(object, visuals.shadows);
    // Effects count only beside a running `PostVolume` on the same object.
    if (RunningOn<PostVolume>(object))
        CollectEffects(object, visuals.effects);
    if (const auto* atmosphere = RunningOn<Atmosphere>(object); atmosphere && Outranks(*atmosphere, visuals.atmosphere))
        visuals.atmosphere = atmosphere;

    for (const Object& child : object.Children())
        Visit(child, visuals, silhouette);
}

} // namespace

Visuals Visuals::Gather()
{
    Visuals visuals;
    for (const Object& root : Scene::Get().Roots())
        Visit(root, visuals, nullptr);
    return visuals;
}

float Flicker(const Component& source, float amount)
{
    // Two waves that never fall into step. Their start depends on the object, so a fire's light and glow beat together.
    const float time = Time::Now() + static_cast<float>(source.object->Components().front()->Serial() % 101);
    // The bracket stays between 0.5 - 0.3 - 0.2 = 0 and 0.5 + 0.3 + 0.2 = 1, so an amount of 0.2
    // gives factors from 0.8 to 1.
    return 1 - amount * (0.5f + 0.3f * std::sin(time * 7.3f) + 0.2f * std::sin(time * 17.9f));
}
