/*
 * Checks that the bindings of widgets find a receiver and that each ActionHud's object tree and
 * facing are as expected, handing every result to the Audit. CheckScreens first goes over the
 * buttons, sliders and text fields, which needs no HUD, and then runs the tree and rig checks on
 * each ActionHud. The checks keep no state of their own between calls.
 */
#include "content/Audit.h"
#include "core/GameData.h"
#include "interface/ActionHud.h"
#include "interface/PlayerIntellect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "world/Level.h"

namespace {

constexpr float outfitStageHeight = 100;
constexpr float tolerance = 0.001f;

// A binding without calls passes, as there is nothing to find a receiver for.
void CheckBinding(Audit& audit, const Component& widget, const Binding& binding, std::string_view field)
{
    for (const Binding::Call& call : binding.Calls()) {
        // Each call starts again at the widget's own object and climbs until an object takes it,
        // so two calls of one binding may end at different ancestors. Running out of parents
        // leaves the receiver null, which is the failure.
        Ref<Object> receiver = widget.object;
        while (receiver && !call.findOn(*receiver))
            receiver = receiver->Parent();
        audit.ExpectField(static_cast<bool>(receiver), widget, field,
                          fmt::format("nothing above it takes {}", call.text));
    }
}

void CheckBindings(Audit& audit)
{
    audit.ForEach<Button>([&](const Button& button) {
        CheckBinding(audit, button, button.onClick, "onClick");
        CheckBinding(audit, button, button.onPress, "onPress");
    });
    audit.ForEach<Slider>([&](const Slider& slider) { CheckBinding(audit, slider, slider.onChange, "onChange"); });
    audit.ForEach<TextField>([&](const TextField& field) { CheckBinding(audit, field, field.onSubmit, "onSubmit"); });
}

void CheckHudTree(Audit& audit, const ActionHud& hud)
{
    audit.Expect(hud.object->Get<PlayerIntellect>()->Serial() < hud.Serial(), hud,
                 "the player controller must be listed before the HUD");
    audit.ExpectField(!hud.achievementPopupContent->IsWithin(*hud.achievementPopupMain), hud, "achievementPopupContent",
                      "the popup's rows must lie outside achievementPopupMain");
    audit.ExpectField(hud.rewardAdButton->IsWithin(*hud.menuFrame), hud, "rewardAdButton", "must lie under menuFrame");
    audit.ExpectField(!hud.interactControl->IsWithin(*hud.menuFrame), hud, "interactControl",
                      "must lie outside menuFrame");
    audit.ForEach<Level>([&](const Level& level) {
        // Both ends are strict: the base background itself is refused, and with 4 backgrounds
        // index 3 is the last that can pass.
        audit.ExpectField(level.bgIndex > HudBackground::base && level.bgIndex < std::ssize(hud.backgrounds), level,
                          "bgIndex", "is none of the HUD's backgrounds for levels");
    });
}

void CheckRig(Audit& audit, const ActionHud& hud)
{
    // Compares within a tolerance because rotations leave rounding errors. Between unit vectors,
    // 0.001 is a turn of about 0.06 degrees.
    const auto sameWay = [](const Vec3& a, const Vec3& b) { return Distance(a, b) < tolerance; };
    audit.Expect(sameWay(hud.object->Forward(), Axis::forward), hud, "the camera rig must not be turned");
    audit.ExpectField(std::abs(hud.outfitShowObj->Position().y - outfitStageHeight) < tolerance, hud, "outfitShowObj",
                      fmt::format("the outfit stage must stand {} units above the rig", outfitStageHeight));
    audit.ForEach<GameData>([&](const GameData& data) {
        audit.ExpectField(sameWay(hud.cameraTransform->Forward(), data.cameraVector->Forward()), hud, "cameraTransform",
                          "must be turned like the game data's cameraVector");
    });
}

} // namespace

void CheckScreens(Audit& audit)
{
    CheckBindings(audit);
    audit.ForEach<ActionHud>([&](const ActionHud& hud) {
        CheckHudTree(audit, hud);
        CheckRig(audit, hud);
    });
}
