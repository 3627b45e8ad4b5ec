#pragma once

#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"

#include <mutex>

/// Base of a component that exists once. The first request makes it, and it outlives scene loads.
template <class T>
class Singleton : public Component {
public:
    /// None, with a warning, once the game is quitting or the instance has been destroyed.
    static Ref<T> Instance()
    {
        State& state = Scene::Shared<State>();
        if (state.m_ShuttingDown) {
            Log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.", TypeName(typeid(T)));
            return {};
        }

        const std::lock_guard lock{state.m_Lock};
        if (!state.m_Instance)
            state.m_Instance = Scene::FindComponent<T>();
        if (!state.m_Instance)
            state.m_Instance = Create();
        return state.m_Instance;
    }

protected:
    void OnQuit() override { Scene::Shared<State>().m_ShuttingDown = true; }
    void OnDestroy() override { Scene::Shared<State>().m_ShuttingDown = true; }

private:
    struct State {
        bool m_ShuttingDown = false;
        std::recursive_mutex m_Lock; ///< What the instance makes on its creation may already ask for it.
        Ref<T> m_Instance;
    };

    static Ref<T> Create()
    {
        const Ref<Object> holder = CreateObject(TypeName(typeid(T)) + " (Singleton)");
        holder->KeepAcrossLoads();
        return holder->Add<T>();
    }
};
