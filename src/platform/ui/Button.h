#pragma once

#include "platform/scene/Object.h"

/// Calls the methods bound in its data when it is pressed. While disabled it calls nothing.
class Button final : public Component {};
