/*
 * Keeps the tree of objects, clones it, and drives the callbacks, routines and removal of
 * components. A change of activity passes through UpdateActivity to UpdateRunning, which calls
 * OnCreate, OnEnable or OnDisable and queues the first start; RunPendingStarts then enters the
 * component in the frame and step lists. Removal has two stages: MarkDestroyed flags and stops at
 * once, and RemoveDestroyed later calls OnDestroy and frees. Between the two, plain pointers to
 * what is doomed stay valid, and the loops here rely on that.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Log.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"

#include <cxxabi.h>

#include <stdexcept>

namespace {

// Keeps the list sorted by serial, so components are called in the order of their creation however
// late they start.
void InsertInOrder(std::vector<Component*>& list, Component& component)
{
    list.insert(std::ranges::upper_bound(list, component.Serial(), {}, &Component::Serial), &component);
}

} // namespace

std::string TypeName(const std::type_info& type)
{
    // The demangled name comes from malloc, hence std::free. On failure it is null and the raw
    // name serves.
    const std::unique_ptr<char, void (*)(void*)> name{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free};
    return name ? name.get() : type.name();
}

// The owner is a plain pointer, so RemoveDestroyed drops the routine before it frees the
// component.
struct Scene::RunningRoutine {
    Component* owner;
    Routine routine;
};

// Defined here because the list of routines needs the complete RunningRoutine.
Scene::Scene() = default;
Scene::~Scene() = default;

Ref<Object> Scene::Find(std::string_view path)
{
    if (path.starts_with('/'))
        path.remove_prefix(1);
    // For "/A/B", the root "A" is asked for "B". The first root of that name decides, even if a
    // later namesake holds the rest of the path.
    const size_t slash = path.find('/');
    for (Object& root : Get().Roots())
        if (root.name == path.substr(0, slash))
            return slash == std::string_view::npos ? root : root.Find(path.substr(slash + 1));
    return {};
}

void Scene::ReportFailure(const Component& component, const std::exception& error)
{
    Log::Fault("{} on '{}': {}", TypeName(typeid(component)), component.object->Path(), error.what());
}

void Scene::SendOverlap(Object& object, Object& other)
{
    // Walked by index, since OnOverlap may add a component and so move the vector.
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        if (component.running)
            Guard(component, [&] { component.OnOverlap(other); });
    }
}

Slot& Scene::AcquireSlot()
{
    // A deque that grows at its end leaves its elements in place, which the Slot& in each entity
    // and the pointers in references need.
    if (freeSlots.empty())
        return slots.emplace_back();
    Slot& slot = *freeSlots.back();
    freeSlots.pop_back();
    return slot;
}

void Scene::ReleaseSlot(Slot& slot)
{
    slot.target = nullptr;
    // Makes older references read as none: one taken at generation 3 no longer matches a slot at
    // 4, even with a new tenant.
    ++slot.generation;
    freeSlots.push_back(&slot);
}

RefBase Scene::MakeLazyRef(std::function<Entity*()> load)
{
    // This slot is apart from the one that the target takes in its own constructor. Its target
    // stays null until Slot::Resolve runs the loader.
    Slot& slot = AcquireSlot();
    slot.load = std::make_unique<std::function<Entity*()>>(std::move(load));
    return RefBase{slot};
}

Object& Scene::Store(std::string name, Object* parent, bool isTemplate)
{
    // Keeps templates and live objects in separate trees.
    if (parent && parent->isTemplate != isTemplate)
        throw std::logic_error("'" + name + "' cannot go under the template '" + parent->Path() + "'");

    Object& object = *objects.emplace_back(std::make_unique<Object>());
    object.storeIndex = objects.size() - 1;
    object.name = std::move(name);
    object.isTemplate = isTemplate;
    object.parent = parent;
    if (parent)
        parent->children.push_back(&object);
    return object;
}

Object& Scene::MakeObject(std::string name, Object* parent)
{
    Object& object = Store(std::move(name), parent, false);
    // Store leaves the roots alone, so a template without a parent stays out of Find and the other
    // walks over them.
    if (!parent)
        roots.push_back(&object);
    return object;
}

Object& Scene::MakeTemplateObject(std::string name, Object* parent)
{
    ++templateObjectCount;
    return Store(std::move(name), parent, true);
}

// Calls none of the component's callbacks. CopyStructure depends on this, as the fields of a copy
// are filled in only later.
Component& Scene::MakeComponent(Object& object, const ComponentType& type)
{
    Component& component = *object.components.emplace_back(type.create());
    component.object.target = &object;
    component.componentType = &type;
    component.serial = nextSerial++;
    // Doomed before it was ever created, such a component gets neither OnCreate nor OnDestroy.
    if (object.destroyed)
        MarkDestroyed(component);
    return component;
}

std::vector<Object*>& Scene::SiblingsOf(const Object& object)
{
    return object.parent ? object.parent->children : roots;
}

// Leaves the activity as it was; Load calls UpdateActivity once all arrivals are in place.
void Scene::Reattach(Object& object, Object* parent)
{
    if (object.isTemplate || (parent && (parent->isTemplate || parent->IsWithin(object))))
        throw std::logic_error("'" + object.Path() + "' cannot go under that parent");

    // What moves is most often what was just made, at the end of its list.
    std::vector<Object*>& siblings = SiblingsOf(object);
    // A reverse iterator's base lies one past its element, so the base of the next one is the
    // element itself.
    if (const auto found = std::ranges::find(siblings.rbegin(), siblings.rend(), &object); found != siblings.rend())
        siblings.erase(std::next(found).base());
    object.parent = parent;
    SiblingsOf(object).push_back(&object);
}

Object& Scene::Clone(Object& original, Object* parent)
{
    if (parent && parent->isTemplate)
        throw std::logic_error("'" + original.name + "' cannot go under the template '" + parent->Path() + "'");

    // The whole structure must exist before any field is copied: FollowCopy can turn a reference
    // only to a copy that is already noted in its target.
    Object& clone = CopyStructure(original);
    CopyFields(original);
    ForgetCopies(original);
    clone.name += "(Clone)";
    // Attached only after copying, so a clone placed inside its own original does not get copied
    // into itself.
    clone.parent = parent;
    SiblingsOf(clone).push_back(&clone);
    return clone;
}

Object& Scene::CopyStructure(Object& original)
{
    // Nothing links to this copy yet. Clone attaches the topmost one, the loop over the children
    // the rest.
    Object& copy = Store(original.name, nullptr, false);
    original.copy = &copy;
    copy.localPosition = original.localPosition;
    copy.localRotation = original.localRotation;
    copy.localScale = original.localScale;
    copy.layer = original.layer;
    copy.active = original.active;

    copy.components.reserve(original.components.size());
    for (const auto& component : original.components) {
        Component& twin = MakeComponent(copy, *component->componentType);
        twin.enabled = component->enabled;
        component->copy = &twin;
    }
    copy.children.reserve(original.children.size());
    for (Object* child : original.children)
        copy.children.emplace_back(&CopyStructure(*child))->parent = &copy;
    return copy;
}

void Scene::CopyFields(Object& original)
{
    // CopyStructure made each twin from the same ComponentType, so both arguments have the class
    // that copyFields expects.
    for (const auto& component : original.components)
        component->componentType->copyFields(static_cast<Component&>(*component->copy), *component);
    for (Object* child : original.children)
        CopyFields(*child);
}

// A pointer left behind would make a later FollowCopy turn to this old clone.
void Scene::ForgetCopies(Object& original)
{
    original.copy = nullptr;
    for (const auto& component : original.components)
        component->copy = nullptr;
    for (Object* child : original.children)
        ForgetCopies(*child);
}

void Scene::UpdateActivity(Object& object)
{
    // The whole tree learns of the change before any callback runs and perhaps switches parts of it again.
    std::vector<Component*> affected;
    SpreadActivity(object, affected);
    for (Component* component : affected)
        UpdateRunning(*component);

    // Delete frees children along with their parent, so an object that came under a destroyed one
    // is doomed too. Otherwise its components would go without OnDestroy.
    if (object.parent && object.parent->destroyed)
        MarkDestroyed(object);
}

void Scene::SpreadActivity(Object& object, std::vector<Component*>& affected)
{
    const bool active = object.active && !object.isTemplate && (!object.parent || object.parent->activeInScene);
    // Where the result stays the same, nothing below changes either: switching off a child of an
    // inactive parent ends here.
    if (std::exchange(object.activeInScene, active) == active)
        return;
    for (const auto& component : object.components)
        affected.push_back(component.get());
    for (Object* child : object.children)
        SpreadActivity(*child, affected);
}

void Scene::UpdateRunning(Component& component)
{
    // Asked again after OnCreate, which may switch the object off or destroy the component.
    const auto present = [&] { return component.object->activeInScene && !component.destroyed; };
    if (present() && !std::exchange(component.created, true))
        Guard(component, [&] { component.OnCreate(); });

    const bool running = present() && component.enabled;
    // The flag changes before the callback, so a nested call from OnEnable or OnDisable sees the
    // new state and does not repeat it.
    if (std::exchange(component.running, running) == running)
        return;
    // Switched off and on again before the next RunPendingStarts, a component is still queued
    // once.
    if (running && !component.started && !std::exchange(component.startQueued, true))
        pendingStarts.push_back(&component);
    Guard(component, [&] { running ? component.OnEnable() : component.OnDisable(); });
}

void Scene::RunPendingStarts()
{
    while (!pendingStarts.empty()) {
        // What OnStart sets running lands in the emptied queue and forms the next batch. Serial
        // order therefore holds within a batch, not across them.
        std::vector<Component*> batch = std::exchange(pendingStarts, {});
        std::ranges::sort(batch, {}, &Component::Serial);
        for (Component* component : batch) {
            // Cleared even if the component has stopped meanwhile, so that enabling it later can
            // queue it again.
            component->startQueued = false;
            if (component->running)
                Start(*component);
        }
    }
}

void Scene::Start(Component& component)
{
    component.started = true;
    // Entered before OnStart, so a component whose OnStart throws can still get its frames and
    // steps.
    InsertInOrder(frameList, component);
    InsertInOrder(stepList, component);
    Guard(component, [&] { component.OnStart(); });
}

void Scene::RunPhysicsStep()
{
    // One that is not running is skipped but keeps its place, as Start enters each component only
    // once.
    for (Component* component : stepList)
        if (component->running)
            Guard(*component, [&] { component->OnPhysicsStep(); });
    std::erase_if(stepList, [](const Component* component) { return !component->wantsSteps; });
}

void Scene::RunFrame()
{
    for (Component* component : frameList)
        if (component->running)
            Guard(*component, [&] { component->OnFrame(); });
    // Leaving is final, and it waits until the walk is over because erasing would invalidate the
    // loop.
    std::erase_if(frameList, [](const Component* component) { return !component->wantsFrames; });
}

void Scene::StartRoutine(Component& component, Routine routine)
{
    // The first stretch runs at once. A routine that ends or throws in it is done and is not
    // listed.
    Guard(component, [&] { routine.Poll(); });
    if (!routine.Done())
        routines.push_back({&component, std::move(routine)});
}

void Scene::RunRoutines()
{
    // Those that are started on the way wait for the next frame.
    auto next = routines.begin();
    // The count is fixed beforehand, and appending to a std::list keeps `next` valid. A disabled
    // owner's routines go on; only destruction stops them.
    for (size_t left = routines.size(); left > 0; --left, ++next)
        if (!next->owner->destroyed)
            Guard(*next->owner, [&] { next->routine.Poll(); });
    routines.remove_if([](const RunningRoutine& entry) { return entry.routine.Done(); });
}

void Scene::MarkDestroyed(Object& object)
{
    if (object.isTemplate)
        throw std::logic_error("the template '" + object.Path() + "' cannot be destroyed");
    if (std::exchange(object.destroyed, true))
        return;

    doomedObjects.emplace_back(object);
    // By index, since OnDisable may add a component to this very object.
    for (size_t i = 0; i < object.components.size(); ++i)
        MarkDestroyed(*object.components[i]);
    for (Object& child : object.Children())
        MarkDestroyed(child);
}

void Scene::MarkDestroyed(Component& component)
{
    if (std::exchange(component.destroyed, true))
        return;
    doomedComponents.push_back(&component);
    // With the flag set, this calls OnDisable now if the component was running; OnDestroy waits
    // for RemoveDestroyed.
    UpdateRunning(component);
}

void Scene::ScheduleDestroy(Ref<Object> object, float gameSeconds)
{
    // Asked for at 10 with 2.5 seconds, the removal falls to the first sweep at 12.5 or later.
    timedRemovals.push_back({object, Time::Now() + gameSeconds});
}

void Scene::DestroyWhatIsDue()
{
    const float now = Time::Now();
    for (size_t i = 0; i < timedRemovals.size(); ++i) {
        // A copy, since callbacks under MarkDestroyed may schedule more and move the vector.
        const TimedRemoval removal = timedRemovals[i];
        if (removal.time <= now && removal.object && !removal.object->isTemplate)
            MarkDestroyed(*removal.object);
    }
    std::erase_if(timedRemovals, [&](const TimedRemoval& removal) { return removal.time <= now || !removal.object; });
}

void Scene::RemoveDestroyed()
{
    DestroyWhatIsDue();
    if (doomedObjects.empty() && doomedComponents.empty())
        return;

    // A last callback may destroy more, so the list can grow here.
    for (size_t i = 0; i < doomedComponents.size(); ++i) {
        Component& component = *doomedComponents[i];
        if (component.created)
            Guard(component, [&] { component.OnDestroy(); });
    }

    // No list may still point to a doomed component when it is freed below.
    for (auto* list : {&pendingStarts, &frameList, &stepList})
        std::erase_if(*list, [](const Component* component) { return component->destroyed; });
    routines.remove_if([](const RunningRoutine& entry) { return entry.owner->destroyed; });

    for (const Component* component : doomedComponents)
        std::erase_if(component->object->components, [&](const auto& held) { return held.get() == component; });
    doomedComponents.clear();

    // Objects go last, because the components above were found through theirs.
    RemoveDoomedObjects();
}

void Scene::RemoveDoomedObjects()
{
    // What goes with its parent leaves with it. Each list that loses the rest is swept once, however many leave it:
    // a crowd of shots among the roots would otherwise be sought one by one.
    const auto leavesAlone = [](const Ref<Object>& object) {
        return object && !(object->parent && object->parent->destroyed);
    };
    std::vector<std::vector<Object*>*> sweptLists;
    for (const Ref<Object>& object : doomedObjects)
        if (leavesAlone(object))
            sweptLists.push_back(&SiblingsOf(*object));
    // Sorting brings equal addresses together for std::unique: three doomed roots and one child of
    // a living parent leave two lists to sweep, not four.
    std::ranges::sort(sweptLists);
    sweptLists.erase(std::unique(sweptLists.begin(), sweptLists.end()), sweptLists.end());
    for (std::vector<Object*>* siblings : sweptLists)
        std::erase_if(*siblings, [](const Object* sibling) { return sibling->destroyed; });

    // Once a parent is deleted, the references to its children in this list read as none and are
    // passed over.
    for (const Ref<Object>& object : doomedObjects)
        if (leavesAlone(object))
            Delete(*object);
    doomedObjects.clear();
}

void Scene::Delete(Object& object)
{
    for (Object* child : object.children)
        Delete(*child);

    // Read only after the children are gone, since their deletion may have moved this object. The
    // last object then fills the gap: of five, deleting index 1 moves the one at 4 to 1.
    const size_t index = object.storeIndex;
    objects.back()->storeIndex = index;
    std::swap(objects[index], objects.back());
    objects.pop_back();
}

void Scene::Load(Object& sceneTemplate)
{
    for (Object& root : Roots())
        if (!root.keptAcrossLoads)
            MarkDestroyed(root);
    RemoveDestroyed();

    Object& holder = Clone(sceneTemplate, nullptr);
    // A copy, because Reattach takes each object out of the holder's own list.
    const std::vector<Object*> arrivals = holder.children;
    for (Object* object : arrivals)
        Reattach(*object, nullptr);
    MarkDestroyed(holder);
    RemoveDestroyed();
    // Activated only when all stand among the roots, so the first OnCreate can already find the
    // others.
    for (Object* object : arrivals)
        UpdateActivity(*object);
}

void Scene::Shutdown()
{
    // Gathered before the first OnQuit, which may change the tree. The destroyed flag is read just
    // before each call, so one that an earlier callback destroyed is skipped.
    std::vector<Component*> components;
    for (const Object& root : Roots())
        root.ForEachInTree<Component>([&](Component& component) { components.push_back(&component); });
    std::ranges::sort(components, {}, &Component::Serial);
    for (Component* component : components)
        if (component->created && !component->destroyed)
            Guard(*component, [&] { component->OnQuit(); });

    for (Object& root : Roots())
        MarkDestroyed(root);
    RemoveDestroyed();
}
