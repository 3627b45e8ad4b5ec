#include "app/GameLoop.h"

#include "platform/Engine.h"
#include "platform/input/SdlInput.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/Application.h"
#include "platform/storage/Preferences.h"

#include <thread>
#include <tuple>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last one.
    double Wait(int framesPerSecond)
    {
        // Counting from the last deadline keeps the rate exact, but time that a slow frame lost is not made up for.
        const auto period = Clock::duration{std::chrono::seconds{1}} / std::max(framesPerSecond, 1);
        std::this_thread::sleep_until(due);
        const Clock::time_point now = Clock::now();
        due = (now - due > period ? now : due) + period;
        return std::chrono::duration<double>{now - std::exchange(lastFrame, now)}.count();
    }

private:
    Clock::time_point due = Clock::now();
    Clock::time_point lastFrame = due;
};

} // namespace

void RunGameLoop(Engine& engine, Window& window, Renderer& renderer)
{
    Application& application = Application::Get();
    SdlInput input;
    FramePacer pacer;
    while (!application.quitRequested) {
        const double seconds = pacer.Wait(application.targetFrameRate);
        const WindowRequests requests = input.Poll();
        if (requests.quit)
            Application::Quit();
        if (requests.background)
            std::ignore = Preferences::Get().Flush(); // A failure is logged, and the next flush tries again.

        application.screenSize = window.Size();
        engine.Frame(seconds);
        if (!window.IsMinimized()) {
            renderer.Draw();
            window.Present();
        }
    }
}
