#pragma once

#include "platform/math/Math.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Input;
class InputAction;

/// Ties a control to an action. As a mask it matches the bindings that agree with all its texts that are not empty.
struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string groups;
    std::string action;
    bool isComposite = false; ///< The parts that follow, "up", "down", "left" and "right", make a direction.
    bool isPartOfComposite = false;

    bool Matches(const InputBinding& other) const;
};

/// The receivers of one kind of notice from an action.
class InputActionEvent {
public:
    using Callback = std::function<void(const InputAction&)>;

    void Subscribe(const void* owner, Callback callback) { receivers.emplace_back(owner, std::move(callback)); }
    void Unsubscribe(const void* owner);
    void Raise(const InputAction& action) const;

private:
    std::vector<std::pair<const void*, Callback>> receivers;
};

/// Something the player can do, with whichever of its controls is pushed furthest.
class InputAction {
public:
    std::string name;
    std::string id;
    InputActionEvent started;
    InputActionEvent performed;
    InputActionEvent canceled;

    /// Also true in the frame of a press that was over before the frame began.
    bool IsPressed() const { return held || triggered; }

    /// A button went down in this frame, or a value changed.
    bool Triggered() const { return triggered; }
    Vec2 ReadValue() const { return value; }

private:
    friend class InputActionAsset;

    void Update(const Vec2& newValue);

    std::vector<InputBinding> bindings;
    bool isButton = false;
    bool held = false;
    bool triggered = false;
    Vec2 value;
};

/// Actions that are switched on and off together.
class InputActionMap {
public:
    std::string name;
    std::deque<InputAction> actions;
    bool enabled = false;

    /// Throws for a missing one when asked to, and otherwise gives null.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false);
};

/// Action maps built from a JSON description. They follow the engine's input, and must not outlive it.
class InputActionAsset {
public:
    std::optional<InputBinding> bindingMask;         ///< Only the bindings that match it are live.
    std::optional<std::vector<std::string>> devices; ///< Only these are heard, such as "Keyboard".

    explicit InputActionAsset(std::string_view json);
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    void Enable();
    void Disable();

    InputActionMap* FindActionMap(std::string_view name, bool throwIfNotFound = false);
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false);

    /// The index of the first matching binding among those of its action, or -1.
    int FindBinding(const InputBinding& mask, InputAction*& action);

    bool Contains(const InputAction& action) const;
    const std::vector<InputAction*>& Actions() const { return actions; }
    const std::vector<InputBinding>& Bindings() const { return bindings; }
    const std::vector<std::string>& ControlSchemes() const { return controlSchemes; }

private:
    friend class Input;

    void BeginFrame();
    void Update();
    Vec2 Read(const InputAction& action) const;
    Vec2 Read(const InputBinding& binding) const;

    Input& input;
    std::deque<InputActionMap> maps;
    std::vector<InputAction*> actions;
    std::vector<InputBinding> bindings;
    std::vector<std::string> controlSchemes;
};
