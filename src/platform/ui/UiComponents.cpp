/*
 * Enters the UI component types in the registry it is given, each under a string that equals its
 * class name. It keeps no state of its own.
 */
#include "platform/ui/UiComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Modal.h"
#include "platform/ui/OnScreenControls.h"
#include "platform/ui/Opacity.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"

// The names are literals, so renaming a class does not change the name it is registered under.
// Some types, such as Blocker and ShowWith, have no include named after them and come in through
// the other headers.
void RegisterUiComponents(ComponentRegistry& registry)
{
    registry.Add<Blocker>("Blocker");
    registry.Add<Button>("Button");
    registry.Add<Canvas>("Canvas");
    registry.Add<Image>("Image");
    registry.Add<Layout>("Layout");
    registry.Add<Modal>("Modal");
    registry.Add<OnScreenButton>("OnScreenButton");
    registry.Add<OnScreenStick>("OnScreenStick");
    registry.Add<Opacity>("Opacity");
    registry.Add<Rect>("Rect");
    registry.Add<ScrollList>("ScrollList");
    registry.Add<ShowWith>("ShowWith");
    registry.Add<Slider>("Slider");
    registry.Add<Text>("Text");
    registry.Add<TextField>("TextField");
}
