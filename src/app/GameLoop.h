#pragma once

class Engine;
class Renderer;
class Window;

/// Feeds the devices to the engine, steps it and draws it, at `Application::targetFrameRate` whatever the display's
/// own rate. Returns when the game quits, the window is closed or the process is asked to end.
void RunGameLoop(Engine& engine, Window& window, Renderer& renderer);
