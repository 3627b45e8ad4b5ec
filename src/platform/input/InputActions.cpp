/*
 * Builds action maps from JSON and turns the values of controls into notices. An asset registers
 * itself with Input, which calls its BeginFrame once per frame and its Update on every change of a
 * control. Update reads the bindings of each action, keeps the value of greatest length and passes
 * it to InputAction::Update, which compares it with the last one and raises started, performed or
 * canceled. Actions of a disabled map are fed zero.
 */
#include "platform/input/InputActions.h"

#include "platform/input/Input.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

// The length from which a button counts as held: 0.5 is down, 0.4 is not.
constexpr float pressPoint = 0.5f;

InputBinding ParseBinding(const nlohmann::json& json)
{
    // The values are matched by position, so their order must follow the members of InputBinding.
    // A missing key gives an empty text or false.
    return {json.value("name", ""),
            json.value("id", ""),
            json.value("path", ""),
            json.value("groups", ""),
            json.value("action", ""),
            json.value("isComposite", false),
            json.value("isPartOfComposite", false)};
}

Vec2 PartDirection(std::string_view name)
{
    // The comparisons count as 0 or 1: "left" gives (0, 0) - (1, 0) = (-1, 0). Any other name
    // gives zero.
    return Vec2(name == "right", name == "up") - Vec2(name == "left", name == "down");
}

// Returns nullptr_t so that the result fits both a map pointer and an action pointer.
std::nullptr_t NotFound(std::string_view name, bool throwIfNotFound)
{
    if (throwIfNotFound)
        throw std::out_of_range(fmt::format("the input actions have no '{}'", name));
    return nullptr;
}

} // namespace

bool InputBinding::Matches(const InputBinding& other) const
{
    const auto texts = {&InputBinding::name, &InputBinding::id, &InputBinding::path, &InputBinding::groups,
                        &InputBinding::action};
    // Texts must agree as a whole: a mask with the group "Gamepad" does not match
    // "Keyboard;Gamepad". A mask with all texts empty matches every binding.
    return std::ranges::all_of(texts, [&](auto text) { return (this->*text).empty() || this->*text == other.*text; });
}

void InputActionEvent::Unsubscribe(const void* owner)
{
    std::erase_if(receivers, [&](const auto& receiver) { return receiver.first == owner; });
}

void InputActionEvent::Raise(const InputAction& action) const
{
    // A copy, because a receiver may unsubscribe.
    for (const auto& receiver : std::vector(receivers))
        receiver.second(action);
}

void InputAction::Update(const Vec2& newValue)
{
    // Value and held are stored before anything is raised, so receivers that ask the action see
    // its new state.
    const bool changed = std::exchange(value, newValue) != newValue;
    const bool wasHeld = std::exchange(held, isButton ? glm::length(value) >= pressPoint : !IsZero(value));
    if (held && !wasHeld)
        started.Raise(*this);
    // A button performs once per press, a value on each change while it is not zero. A stick going
    // 0, 0.2, 0.6, 0 raises started and performed, then performed, then only canceled.
    if (held && (isButton ? !wasHeld : changed)) {
        triggered = true;
        performed.Raise(*this);
    }
    if (wasHeld && !held)
        canceled.Raise(*this);
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool throwIfNotFound)
{
    for (InputAction& action : actions)
        if (action.name == nameOrId || action.id == nameOrId)
            return &action;
    return NotFound(nameOrId, throwIfNotFound);
}

InputActionAsset::InputActionAsset(std::string_view json) : input(Input::Get())
{
    const nlohmann::json description = nlohmann::json::parse(json);
    for (const nlohmann::json& mapEntry : description.at("maps")) {
        InputActionMap& map = maps.emplace_back();
        map.name = mapEntry.at("name");
        for (const nlohmann::json& entry : mapEntry.at("actions")) {
            // The deques keep their elements in place as they grow, so these pointers and the
            // reference to the map stay valid.
            InputAction& action = *actions.emplace_back(&map.actions.emplace_back());
            action.name = entry.at("name");
            action.id = entry.value("id", "");
            action.isButton = entry.at("type") == "Button";
        }
        // The actions must be there first: a binding that names an unknown one throws. The order
        // of the entries is kept, since Read expects the parts of a composite right behind it.
        for (const nlohmann::json& entry : mapEntry.at("bindings")) {
            const InputBinding& binding = bindings.emplace_back(ParseBinding(entry));
            map.FindAction(binding.action, true)->bindings.push_back(binding);
        }
    }
    for (const nlohmann::json& scheme : description.at("controlSchemes"))
        controlSchemes.push_back(scheme.at("name"));
    // Comes last, because a constructor that throws runs no destructor and would leave Input with
    // a dangling pointer.
    input.assets.push_back(this);
}

InputActionAsset::~InputActionAsset()
{
    std::erase(input.assets, this);
}

void InputActionAsset::Enable()
{
    for (InputActionMap& map : maps)
        map.enabled = true;
}

void InputActionAsset::Disable()
{
    // Only sets the flag. An action that is held gets its canceled at the next Update.
    for (InputActionMap& map : maps)
        map.enabled = false;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name, bool throwIfNotFound)
{
    const auto found = std::ranges::find(maps, name, &InputActionMap::name);
    return found != maps.end() ? &*found : NotFound(name, throwIfNotFound);
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound)
{
    // When two maps have an action of the same name, the earlier map wins.
    for (InputActionMap& map : maps)
        if (InputAction* action = map.FindAction(nameOrId))
            return action;
    return NotFound(nameOrId, throwIfNotFound);
}

int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action)
{
    for (InputAction* candidate : actions) {
        for (int index = 0; index < std::ssize(candidate->bindings); ++index) {
            if (mask.Matches(candidate->bindings[index])) {
                action = candidate;
                return index;
            }
        }
    }
    action = nullptr;
    return -1;
}

bool InputActionAsset::Contains(const InputAction& action) const
{
    // Compares addresses, so an action of the same name from another asset is not contained.
    return std::ranges::count(actions, &action) > 0;
}

void InputActionAsset::BeginFrame()
{
    for (InputAction* action : actions)
        action->triggered = false;
    // Picks up what changes without an event, such as an enabled map, a new mask or another set of
    // devices.
    Update();
}

void InputActionAsset::Update()
{
    for (InputActionMap& map : maps)
        for (InputAction& action : map.actions)
            action.Update(map.enabled ? Read(action) : Vec2{});
}

Vec2 InputActionAsset::Read(const InputAction& action) const
{
    Vec2 furthest;
    // Each turn takes one binding along with the parts that follow it. With "up" and "right" held
    // the parts add up to (1, 1) before Normalized; "left" and "right" together cancel out.
    for (auto next = action.bindings.begin(); next != action.bindings.end();) {
        const InputBinding& binding = *next++;
        Vec2 direction;
        for (; next != action.bindings.end() && next->isPartOfComposite; ++next)
            direction += PartDirection(next->name) * Read(*next).x;

        // The path of a composite itself is never read, so the mask and the devices are checked
        // against its parts.
        const Vec2 value = binding.isComposite ? Normalized(direction) : Read(binding);
        // On a tie the earlier binding stays.
        if (glm::length(value) > glm::length(furthest))
            furthest = value;
    }
    return furthest;
}

Vec2 InputActionAsset::Read(const InputBinding& binding) const
{
    const auto owns = [&](const std::string& device) { return binding.path.starts_with("<" + device + ">"); };
    // A filter that is not set lets everything through, while a list of devices that is set but
    // empty silences every binding.
    if ((bindingMask && !bindingMask->Matches(binding)) || (devices && std::ranges::none_of(*devices, owns)))
        return {};
    return input.Read(binding.path);
}
