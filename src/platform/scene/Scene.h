#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Service.h"

#include <atomic>
#include <deque>
#include <list>
#include <optional>

std::string TypeName(const std::type_info& type);

/// Owns every object, live or template, and calls the components. The engine runs its steps in order; the game mostly
/// reaches it through `Instantiate`, `Destroy` and the objects themselves.
class Scene : public Service<Scene> {
public:
    Scene();
    ~Scene();

    // For the game

    /// Follows a path such as "/LevelManager" from the top of the scene.
    static Ref<Object> Find(std::string_view path);

    /// The first live component of that class, active or not.
    template <class T>
    static Ref<T> FindComponent()
    {
        Ref<T> found;
        for (const Object& root : Get().Roots())
            root.ForEachInTree<T>([&](T& component) { found = found ? found : Ref<T>(component); });
        return found;
    }

    /// Replaces the scene at the end of the frame. Of several requests the last counts.
    static void RequestLoad(int sceneIndex) { Get().requestedScene = sceneIndex; }

    /// State that would be static, if anything static were allowed to outlive the engine. Made on first use.
    template <class T>
    static T& Shared()
    {
        // The hub is asked for thousands of times a frame, so each kind of state has a fixed place in a list.
        static const size_t place = nextSharedPlace++;
        std::vector<std::shared_ptr<void>>& states = Get().sharedState;
        if (states.size() <= place)
            states.resize(place + 1);
        std::shared_ptr<void>& state = states[place];
        if (!state)
            state = std::make_shared<T>();
        return *static_cast<T*>(state.get());
    }

    // For the platform
    ChildRange Roots() const { return ChildRange{roots}; }
    size_t LiveObjectCount() const { return objects.size() - templateObjectCount; }

    /// Runs a callback of the component. An exception is reported as a fault and abandons only that callback.
    template <class Callback>
    static void Guard(const Component& component, Callback&& callback)
    {
        try {
            callback();
        } catch (const std::exception& error) {
            ReportFailure(component, error);
        }
    }

    /// Tells the running components of `object` that one of its colliders overlaps one of `other`.
    static void SendOverlap(Object& object, Object& other);

    Object& MakeTemplateObject(std::string name, Object* parent);

    /// A reference whose target is found only when it is first used.
    RefBase MakeLazyRef(std::function<Entity*()> load);

    // The steps of a frame
    void RunPendingStarts();
    void RunPhysicsStep();
    void RunFrame();
    void RunRoutines();
    void RemoveDestroyed();
    std::optional<int> TakeLoadRequest() { return std::exchange(requestedScene, std::nullopt); }

    /// Removes all that is not kept across loads, then puts copies of the template's children at the top.
    void Load(Object& sceneTemplate);

    /// Calls `OnQuit`, then removes every live object.
    void Shutdown();

private:
    friend class Component;
    friend class Entity;
    friend class Object;
    friend Ref<Object> CreateObject(std::string, Ref<Object>);
    friend Ref<Object> Instantiate(Ref<Object>, Ref<Object>);
    friend Ref<Object> Instantiate(Ref<Object>, const Vec3&, const Quat&, Ref<Object>);
    friend void Destroy(Ref<Object>);
    friend void DestroyComponent(Ref<Component>);
    friend void DestroyAfter(Ref<Object>, float);

    struct RunningRoutine;

    struct TimedRemoval {
        Ref<Object> object;
        float time;
    };

    static void ReportFailure(const Component& component, const std::exception& error);

    Slot& AcquireSlot();
    void ReleaseSlot(Slot& slot);

    Object& Store(std::string name, Object* parent, bool isTemplate);
    Object& MakeObject(std::string name, Object* parent);
    Component& MakeComponent(Object& object, const ComponentType& type);
    std::vector<Object*>& SiblingsOf(const Object& object);
    void Reattach(Object& object, Object* parent);

    Object& Clone(Object& original, Object* parent);
    Object& CopyStructure(Object& original);
    static void CopyFields(Object& original);
    static void ForgetCopies(Object& original);

    void UpdateActivity(Object& object);
    static void SpreadActivity(Object& object, std::vector<Component*>& affected);
    void UpdateRunning(Component& component);
    void Start(Component& component);
    void StartRoutine(Component& component, Routine routine);

    void MarkDestroyed(Object& object);
    void MarkDestroyed(Component& component);
    void ScheduleDestroy(Ref<Object> object, float gameSeconds);
    void DestroyWhatIsDue();
    void RemoveDoomedObjects();
    void Delete(Object& object);

    // The slots come first, since everything below gives one back when it ends.
    std::deque<Slot> slots;
    std::vector<Slot*> freeSlots;

    std::vector<std::unique_ptr<Object>> objects;
    size_t templateObjectCount = 0;
    std::vector<Object*> roots;
    std::uint64_t nextSerial = 0;

    std::vector<Component*> pendingStarts;
    std::vector<Component*> frameList;
    std::vector<Component*> stepList;
    std::list<RunningRoutine> routines;

    std::vector<Ref<Object>> doomedObjects;
    std::vector<Component*> doomedComponents;
    std::vector<TimedRemoval> timedRemovals;

    std::optional<int> requestedScene;
    std::vector<std::shared_ptr<void>> sharedState;
    static inline std::atomic<size_t> nextSharedPlace = 0; ///< Numbers the kinds of shared state, not their values.
};
