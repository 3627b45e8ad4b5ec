#pragma once

/// Left alone, Xlib ends the process over any refused request, as when a graphics driver is missing. After this the
/// request merely fails, and SDL says so. It stands apart because Xlib's header claims names such as `Window`.
void SurviveXErrors();
