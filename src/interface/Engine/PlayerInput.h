/*
 * Gives typed access to an input asset that it owns, so that callers need no action names. The
 * constructor looks up the map and its actions once and keeps plain pointers to them. `PlayerMain`
 * hands out small views that read those pointers, for polling an action or for registering a
 * receiver of its events. The rest passes straight on to the asset. Views, action references and
 * cached pointers all depend on the asset and are dead once it is gone.
 */
#pragma once

#include "platform/input/InputActions.h"

#include <memory>

/// The game's actions by name, and the one place where keys, buttons and sticks are bound to them.
class PlayerInput {
public:
    /// For whoever would rather be told than poll. Each method hears its action start, perform and cancel.
    class IPlayerMainActions {
    public:
        virtual ~IPlayerMainActions() = default;

        // Called for all three events of the action, so a receiver that wants one reaction for
        // each press has to tell them apart.
        virtual void OnMove(const InputAction& action) = 0;
        virtual void OnAction1(const InputAction& action) = 0;
        virtual void OnAction2(const InputAction& action) = 0;
        virtual void OnAction3(const InputAction& action) = 0;
        virtual void OnAction4(const InputAction& action) = 0;
        virtual void OnAction5(const InputAction& action) = 0;
        virtual void OnMenuBack(const InputAction& action) = 0;
        virtual void OnMenu1(const InputAction& action) = 0;
        virtual void OnMenu2(const InputAction& action) = 0;
        virtual void OnMenu3(const InputAction& action) = 0;
        virtual void OnMenu4(const InputAction& action) = 0;
        virtual void OnStart(const InputAction& action) = 0;
        virtual void OnMouse(const InputAction& action) = 0;
    };

    /// A view of the map "PlayerMain". Cheap to copy.
    class PlayerMainActions {
    public:
        // Keeps a pointer to the wrapper, so a view must not outlive the `PlayerInput` it came
        // from.
        explicit PlayerMainActions(PlayerInput& wrapper) : m_Wrapper(&wrapper) {}

        // Reads a pointer cached at construction, so polling costs no search by name.
        InputAction& Move() const { return *m_Wrapper->m_PlayerMain_Move; }
        InputAction& Action1() const { return *m_Wrapper->m_PlayerMain_Action1; }
        InputAction& Action2() const { return *m_Wrapper->m_PlayerMain_Action2; }
        InputAction& Action3() const { return *m_Wrapper->m_PlayerMain_Action3; }
        InputAction& Action4() const { return *m_Wrapper->m_PlayerMain_Action4; }
        InputAction& Action5() const { return *m_Wrapper->m_PlayerMain_Action5; }
        InputAction& MenuBack() const { return *m_Wrapper->m_PlayerMain_MenuBack; }
        InputAction& Menu1() const { return *m_Wrapper->m_PlayerMain_Menu1; }
        InputAction& Menu2() const { return *m_Wrapper->m_PlayerMain_Menu2; }
        InputAction& Menu3() const { return *m_Wrapper->m_PlayerMain_Menu3; }
        InputAction& Menu4() const { return *m_Wrapper->m_PlayerMain_Menu4; }
        InputAction& Start() const { return *m_Wrapper->m_PlayerMain_Start; }
        InputAction& Mouse() const { return *m_Wrapper->m_PlayerMain_Mouse; }

        InputActionMap& Get() const { return *m_Wrapper->m_PlayerMain; }
        // Lets a view be passed wherever the map itself is expected.
        operator InputActionMap&() const { return Get(); }
        // Switches this one map, where `PlayerInput::Enable` goes to the whole asset.
        void Enable() const { Get().enabled = true; }
        void Disable() const { Get().enabled = false; }
        bool enabled() const { return Get().enabled; }

        // Joins the receivers already there, while `SetCallbacks` replaces them.
        void AddCallbacks(IPlayerMainActions* instance) const;
        void RemoveCallbacks(IPlayerMainActions* instance) const;
        void SetCallbacks(IPlayerMainActions* instance) const;

    private:
        // Drops the subscriptions only. The list of receivers is the caller's to update.
        void UnregisterCallbacks(IPlayerMainActions* instance) const;

        PlayerInput* m_Wrapper;
    };

    PlayerInput();

    // Makes a new view each time, but receivers added through one can be removed through another.
    PlayerMainActions PlayerMain() { return PlayerMainActions{*this}; }
    InputActionAsset& asset() const { return *ownedAsset; }

    /// Destroys the asset. Nothing may be asked of this afterwards.
    void Dispose() { ownedAsset.reset(); }

    // As the asset has them
    void Enable() const { asset().Enable(); }
    void Disable() const { asset().Disable(); }
    // A reference into the asset, so assigning to it changes the asset.
    std::optional<InputBinding>& bindingMask() const { return asset().bindingMask; }
    std::optional<std::vector<std::string>>& devices() const { return asset().devices; }
    const std::vector<std::string>& controlSchemes() const { return asset().ControlSchemes(); }
    const std::vector<InputBinding>& bindings() const { return asset().Bindings(); }
    bool Contains(const InputAction& action) const { return asset().Contains(action); }
    // Together with `end`, lets a range-based for loop run over the actions of the asset.
    auto begin() const { return asset().Actions().begin(); }
    auto end() const { return asset().Actions().end(); }
    int FindBinding(const InputBinding& mask, InputAction*& action) const { return asset().FindBinding(mask, action); }

    InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const
    {
        return asset().FindAction(actionNameOrId, throwIfNotFound);
    }

private:
    // Members are initialised in the order they are declared, so this has to stay above
    // `m_PlayerMain`, and that above the actions. Being a `unique_ptr`, it also keeps a
    // `PlayerInput` from being copied.
    std::unique_ptr<InputActionAsset> ownedAsset;
    // Belongs to the asset and is not to be deleted here.
    InputActionMap* m_PlayerMain;
    // The receivers now subscribed, without duplicates and not owned.
    std::vector<IPlayerMainActions*> m_PlayerMainActionsCallbackInterfaces;
    // Each name has to match an action in the JSON text. The `true` asks for an error at
    // construction if it does not, since the accessors above dereference these pointers unchecked.
    InputAction* m_PlayerMain_Move = m_PlayerMain->FindAction("Move", true);
    InputAction* m_PlayerMain_Action1 = m_PlayerMain->FindAction("Action1", true);
    InputAction* m_PlayerMain_Action2 = m_PlayerMain->FindAction("Action2", true);
    InputAction* m_PlayerMain_Action3 = m_PlayerMain->FindAction("Action3", true);
    InputAction* m_PlayerMain_Action4 = m_PlayerMain->FindAction("Action4", true);
    InputAction* m_PlayerMain_Action5 = m_PlayerMain->FindAction("Action5", true);
    InputAction* m_PlayerMain_MenuBack = m_PlayerMain->FindAction("MenuBack", true);
    InputAction* m_PlayerMain_Menu1 = m_PlayerMain->FindAction("Menu1", true);
    InputAction* m_PlayerMain_Menu2 = m_PlayerMain->FindAction("Menu2", true);
    InputAction* m_PlayerMain_Menu3 = m_PlayerMain->FindAction("Menu3", true);
    InputAction* m_PlayerMain_Menu4 = m_PlayerMain->FindAction("Menu4", true);
    InputAction* m_PlayerMain_Start = m_PlayerMain->FindAction("Start", true);
    InputAction* m_PlayerMain_Mouse = m_PlayerMain->FindAction("Mouse", true);
};
