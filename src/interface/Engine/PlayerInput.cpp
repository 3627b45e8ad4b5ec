/*
 * Builds the input asset from the JSON text below and connects receivers to its actions. A table
 * pairs the accessor of each action with the receiver method that hears it, and both subscribing
 * and unsubscribing walk that table, so the two stay in step. The list of receivers lives in the
 * `PlayerInput` and not in the view, so all views of one `PlayerInput` share it. That list decides
 * whether a receiver is already subscribed, so it has to change together with the subscriptions.
 */
#include "interface/Engine/PlayerInput.h"

namespace {

// The action names are looked up by the constructor and the member initialisers in the header, so
// a rename has to be made in both places. Bindings name their action in the same way. "WASD" is a
// composite whose four parts follow it and together give one 2D value. Space drives both Action2
// and Start, and the left mouse button both Action1 and Start, so one press reaches two actions of
// the map. Notes cannot go inside the text, because a raw string would make them part of the JSON.
constexpr std::string_view description = R"({
    "name": "playerInput",
    "maps": [{
        "name": "PlayerMain",
        "id": "c8d1048a-39f6-4c47-958c-c2972aaf51e9",
        "actions": [
            {"name": "Move", "type": "Value", "id": "ad5d1fe9-fc93-4cb8-903d-abfbfe46c827",
             "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true},
            {"name": "Action1", "type": "Button", "id": "314d8ed8-ef8a-4956-a4b7-699788d544a8",
             "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
            {"name": "Action2", "type": "Button", "id": "d6dc3446-8895-4dcd-8f49-e98734929c78",
             "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
            {"name": "Action3", "type": "Button", "id": "83c280a3-3699-477d-b4c1-2eb895e2908e",
             "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
            {"name": "Action4", "type": "Button", "id": "64031871-088f-49f0-ad78-f9af25cb02a9",
             "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
            {"name": "Action5", "type": "Button", "id": "3738ecdb-63ad-4b4f-aa00-3a237c15c1a6",
             "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
            {"name": "MenuBack", "type": "Button", "id": "cd1d8452-fcc2-4b88-9a43-e8bfac9bec87",
             "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
            {"name": "Menu1", "type": "Button", "id": "80bf1a34-e035-48c0-a900-e73ff4e51fb4",
             "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
            {"name": "Menu2", "type": "Button", "id": "646e4655-67d1-46f8-a241-770c14c308bc",
             "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
            {"name": "Menu3", "type": "Button", "id": "f00d97fa-1737-4f10-a4fc-f06bfc57eef7",
             "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
            {"name": "Menu4", "type": "Button", "id": "adb6797c-0f45-43c3-8e7a-b3ef30729242",
             "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
            {"name": "Start", "type": "Button", "id": "10d28740-38f2-4260-bef4-f8a1f8814d26",
             "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
            {"name": "Mouse", "type": "Value", "id": "cb9b4e22-4d9f-48a4-b896-717f321d31b6",
             "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true}
        ],
        "bindings": [
            {"name": "", "id": "82e2f276-2151-4caf-b963-ff01e6326d92", "path": "<Gamepad>/leftStick",
             "interactions": "", "processors": "", "groups": "",
             "action": "Move", "isComposite": false, "isPartOfComposite": false},
            {"name": "WASD", "id": "1d6a0c08-31ee-4abf-8b32-e2ba328cc0e9", "path": "2DVector",
             "interactions": "", "processors": "", "groups": "",
             "action": "Move", "isComposite": true, "isPartOfComposite": false},
            {"name": "up", "id": "17a2648e-8112-48ca-84c3-0e1de7934d49", "path": "<Keyboard>/w",
             "interactions": "", "processors": "", "groups": "",
             "action": "Move", "isComposite": false, "isPartOfComposite": true},
            {"name": "down", "id": "3002df58-77dd-4825-aba9-368bafe6341a", "path": "<Keyboard>/s",
             "interactions": "", "processors": "", "groups": "",
             "action": "Move", "isComposite": false, "isPartOfComposite": true},
            {"name": "left", "id": "be54ff2f-75e0-4c6c-a205-a6dfae920a89", "path": "<Keyboard>/a",
             "interactions": "", "processors": "", "groups": "",
             "action": "Move", "isComposite": false, "isPartOfComposite": true},
            {"name": "right", "id": "171a8e67-4936-4df6-852c-ead7758308aa", "path": "<Keyboard>/d",
             "interactions": "", "processors": "", "groups": "",
             "action": "Move", "isComposite": false, "isPartOfComposite": true},
            {"name": "", "id": "4b53745d-b3ac-4d9c-9072-db5705d3a55d", "path": "<Keyboard>/space",
             "interactions": "", "processors": "", "groups": "",
             "action": "Action2", "isComposite": false, "isPartOfComposite": false},
            {"name": "", "id": "61923826-464d-47ec-9890-fa42118b66f1", "path": "<Keyboard>/numpad5",
             "interactions": "", "processors": "", "groups": "",
             "action": "Action2", "isComposite": false, "isPartOfComposite": false},
            {"name": "", "id": "dc178d44-afa7-435d-ab3a-57e3a9ca8487", "path": "<Mouse>/rightButton",
             "interactions": "", "processors": "", "groups": "",
             "action": "Action3", "isComposite": false, "isPartOfComposite": false},
            {"name": "", "id": "66963fdd-3ca9-4c54-b4fb-15a1d7fc16ca", "path": "<Keyboard>/numpad6",
             "interactions": "", "processors": "", "groups": "",
             "action": "Action3", "isComposite": false, "isPartOfComposite": false},
            {"name": "", "id": "a1f51202-e836-4ac1-ba0d-cb1e98dcfe58", "path": "<Keyboard>/r",
             "interactions": "", "processors": "", "groups": "",
             "action": "Action4", "isComposite": false, "isPartOfComposite": false},
            {"name": "", "id": "1f9a6da1-025d-402f-b61e-27aadc81dca2", "path": "<Keyboard>/q",
             "interactions": "", "processors": "", "groups": "",
             "action": "Action5", "isComposite": false, "isPartOfComposite": false},
            {"name": "", "id": "3297591b-127f-46f2-840d-618f8a0d6fe8", "path": "<Keyboard>/escape",
             "interactions": "", "processors": "", "groups": "",
             "action": "MenuBack", "isComposite": false, "isPartOfComposite": false},
            {"name": "", "id": "71f5bc16-9ea3-46ec-b788-5bbe02e92da4", "path": "<Keyboard>/numpad1",
             "interactions": "", "processors": "", "groups": "",
             "action": "Menu1", "isComposite": false, "isPartOfComposite": false},
            {"name": "", "id": "1a7b7316-8e71-4458-98de-e843e4d61379", "path": "<Keyboard>/numpad2",
             "interactions": "", "processors": "", "groups": "",
             "action": "Menu2", "isComposite": false, "isPartOfComposite": false},
            {"name": "", "id": "c33994ea-bbdb-4303-8e86-2832dba4aff3", "path": "<Keyboard>/numpad3",
             "interactions": "", "processors": "", "groups": "",
             "action": "Menu3", "isComposite": false, "isPartOfComposite": false},
            {"name": "", "id": "67ad08b3-1828-407c-939a-977dc3b71439", "path": "<Keyboard>/space",
             "interactions": "", "processors": "", "groups": "",
             "action": "Start", "isComposite": false, "isPartOfComposite": false},
            {"name": "", "id": "6dfc82fb-d111-41ea-8da5-989e1e39bf96", "path": "<Keyboard>/enter",
             "interactions": "", "processors": "", "groups": "",
             "action": "Start", "isComposite": false, "isPartOfComposite": false},
            {"name": "", "id": "b7a4851f-06c2-4f53-8813-f702961d7676", "path": "<Mouse>/leftButton",
             "interactions": "", "processors": "", "groups": "",
             "action": "Start", "isComposite": false, "isPartOfComposite": false},
            {"name": "", "id": "8b9040a0-dc71-4ff6-8ce0-4095e0087c70", "path": "<Gamepad>/start",
             "interactions": "", "processors": "", "groups": "",
             "action": "Start", "isComposite": false, "isPartOfComposite": false},
            {"name": "", "id": "4183f964-ae0d-403e-bc16-af4fc130a6a8", "path": "<Keyboard>/numpad7",
             "interactions": "", "processors": "", "groups": "",
             "action": "Menu4", "isComposite": false, "isPartOfComposite": false},
            {"name": "", "id": "45048fc6-aed4-4823-8653-c48fb371b07c", "path": "<Mouse>/position",
             "interactions": "", "processors": "", "groups": "",
             "action": "Mouse", "isComposite": false, "isPartOfComposite": false},
            {"name": "", "id": "8fec0feb-7d82-46ee-b223-c167d93876c8", "path": "<Mouse>/leftButton",
             "interactions": "", "processors": "", "groups": "",
             "action": "Action1", "isComposite": false, "isPartOfComposite": false},
            {"name": "", "id": "c8122fa6-68e3-4b9e-ae95-a9acec315f3d", "path": "<Keyboard>/numpad4",
             "interactions": "", "processors": "", "groups": "",
             "action": "Action1", "isComposite": false, "isPartOfComposite": false}
        ]
    }],
    "controlSchemes": []
})";

using Receiver = PlayerInput::IPlayerMainActions;
using View = PlayerInput::PlayerMainActions;

// One row for each of the 13 actions. An action without a row would still work when polled, but
// its receiver method would not be called. All accessors share one type and all methods another,
// so the compiler does not notice a row that pairs the wrong two.
constexpr struct {
    // Called on a view, it yields the action that the row is about.
    InputAction& (View::*action)() const;
    // Gets the action alone. Nothing in the call says which of the three events fired.
    void (Receiver::*method)(const InputAction&);
} callbacks[] = {
    {&View::Move, &Receiver::OnMove},         {&View::Action1, &Receiver::OnAction1},
    {&View::Action2, &Receiver::OnAction2},   {&View::Action3, &Receiver::OnAction3},
    {&View::Action4, &Receiver::OnAction4},   {&View::Action5, &Receiver::OnAction5},
    {&View::MenuBack, &Receiver::OnMenuBack}, {&View::Menu1, &Receiver::OnMenu1},
    {&View::Menu2, &Receiver::OnMenu2},       {&View::Menu3, &Receiver::OnMenu3},
    {&View::Menu4, &Receiver::OnMenu4},       {&View::Start, &Receiver::OnStart},
    {&View::Mouse, &Receiver::OnMouse},
};

// The pointers lead into the action itself, so they are good only as long as it lives. Subscribing
// and unsubscribing both go through here, which keeps them to the same three events.
std::array<InputActionEvent*, 3> EventsOf(InputAction& action)
{
    return {&action.started, &action.performed, &action.canceled};
}

} // namespace

// The asset has to exist before its map can be looked up, and the map before the actions, whose
// initialisers in the header run after these two. The body is empty because everything is done by
// then.
PlayerInput::PlayerInput()
    : ownedAsset(std::make_unique<InputActionAsset>(description)),
      m_PlayerMain(ownedAsset->FindActionMap("PlayerMain", true))
{
}

// Ignores null and a receiver that is already listed, since a second subscription would make each
// event reach it twice. The receiver is not owned: it has to be removed before it is destroyed, or
// the events would call into a dead object.
void PlayerInput::PlayerMainActions::AddCallbacks(IPlayerMainActions* instance) const
{
    // A const method can change this list because the view holds only a pointer to the wrapper.
    auto& receivers = m_Wrapper->m_PlayerMainActionsCallbackInterfaces;
    if (!instance || std::ranges::count(receivers, instance) > 0)
        return;

    receivers.push_back(instance);
    // Makes 39 subscriptions, three for each of 13 actions. For Move, the started, performed and
    // canceled events all end in `OnMove` of this receiver. The receiver is also passed as the key
    // by which `UnregisterCallbacks` finds the subscriptions again.
    for (const auto& callback : callbacks)
        for (InputActionEvent* event : EventsOf((this->*callback.action)()))
            event->Subscribe(instance, std::bind_front(callback.method, instance));
}

// Does nothing for a receiver that is not listed, null included.
void PlayerInput::PlayerMainActions::RemoveCallbacks(IPlayerMainActions* instance) const
{
    // `std::erase` returns how many entries it removed, so the events are touched only if the
    // receiver was subscribed. `AddCallbacks` lets no duplicates in, so the count is 0 or 1.
    if (std::erase(m_Wrapper->m_PlayerMainActionsCallbackInterfaces, instance) > 0)
        UnregisterCallbacks(instance);
}

// Makes the given receiver the only one. Null removes them all and adds none.
void PlayerInput::PlayerMainActions::SetCallbacks(IPlayerMainActions* instance) const
{
    auto& receivers = m_Wrapper->m_PlayerMainActionsCallbackInterfaces;
    // Uses `UnregisterCallbacks` because it leaves the list alone. `RemoveCallbacks` would erase
    // from the list while this loop walks it.
    for (IPlayerMainActions* receiver : receivers)
        UnregisterCallbacks(receiver);
    // Has to come before the call below. If the new receiver were still listed from before,
    // `AddCallbacks` would take it for a duplicate and return, and it would be left without its
    // subscriptions.
    receivers.clear();
    AddCallbacks(instance);
}

// Undoes the subscriptions of `AddCallbacks` but not its entry in the list, which is left to the
// caller. `RemoveCallbacks` has erased the entry already, and `SetCallbacks` clears the whole list
// afterwards.
void PlayerInput::PlayerMainActions::UnregisterCallbacks(IPlayerMainActions* instance) const
{
    // Walks the same table and events as `AddCallbacks`, so a new row is covered on both sides
    // without a change here.
    for (const auto& callback : callbacks)
        for (InputActionEvent* event : EventsOf((this->*callback.action)()))
            event->Unsubscribe(instance);
}
