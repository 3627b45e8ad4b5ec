/*
 * Runs a real engine on a test's behalf, with its content and data in a temporary folder that
 * lasts as long as the fixture. Simulated time moves only when a helper runs frames, so input that
 * is sent between two frames waits for the next one. The log listener fills the two lists behind
 * Logged and TakeFaults, and TearDown fails the test on any fault left in them.
 */
#include "support/EngineTest.h"

#include "platform/ui/Widgets.h"
#include "support/Files.h"

namespace fs = std::filesystem;

fs::path SourceFolder()
{
    return SOURCE_FOLDER;
}

fs::path BuildFolder()
{
    return BUILD_FOLDER;
}

EngineTest::EngineTest()
{
    using namespace std::chrono;
    options.dataFolder = folder.path / "data";
    options.contentFolders = {folder.path / "content", SourceFolder() / "tests/fixtures", SourceFolder() / "content",
                              BuildFolder() / "content"};
    options.version = "1.2.3";
    options.seed = 1;
    options.utcStart = sys_days{2024y / January / 1} + 12h;
    options.logToTerminal = false;
}

void EngineTest::SetUp()
{
    Restart();
}

void EngineTest::TearDown()
{
    // The engine goes first, so that a fault which reaches the listener during shutdown still
    // counts.
    engine.reset();
    EXPECT_THAT(faults, testing::IsEmpty());
}

void EngineTest::Restart()
{
    // A plain assignment would build the new engine while the old one is still alive. The
    // collected lines and faults are kept, so Logged counts across restarts.
    engine.reset();
    engine = std::make_unique<Engine>(options);
    Log::Get().listener = [this](LogLevel level, std::string_view line) {
        lines.emplace_back(line);
        if (level == LogLevel::Fault)
            faults.emplace_back(line);
    };
}

void EngineTest::Write(const std::string& path, std::string_view text) const
{
    fs::path file = folder.path / "content" / path;
    if (!file.has_extension())
        file += ".yaml";
    WriteFile(file, text);
}

Ref<Object> EngineTest::Spawn(std::string_view yaml)
{
    // A new name for each call keeps one spawn from overwriting the file of another.
    const std::string path = fmt::format("spawned{}", ++spawned);
    Write(path, yaml);
    return Instantiate(Content::Load(path));
}

void EngineTest::RunFrames(int count) const
{
    for (int i = 0; i < count; ++i)
        engine->Frame(frameTime);
}

void EngineTest::RunSeconds(double realSeconds) const
{
    // Rounds, as a quotient just below a whole number would otherwise lose a frame: 0.6 seconds
    // are 36 frames.
    RunFrames(static_cast<int>(std::lround(realSeconds / frameTime)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double realSeconds) const
{
    // A condition that already holds costs no frame, and the check after the loop catches one that
    // the last frame has made true.
    for (double waited = 0; waited < realSeconds && !condition(); waited += frameTime)
        RunFrames();
    return condition();
}

void EngineTest::Tap(std::string_view control) const
{
    Input::Press(control);
    Input::Release(control);
    RunFrames(framesPerGesture);
}

void EngineTest::ClickAt(const Vec2& point, int times) const
{
    for (int i = 0; i < times; ++i) {
        if (options.touch) {
            Input::FingerDown(0, point);
            Input::FingerUp(0);
        } else {
            Input::MoveMouse(point);
            Input::Press(Control::leftButton);
            Input::Release(Control::leftButton);
        }
    }
    RunFrames(framesPerGesture);
}

Vec2 EngineTest::MiddleOf(const Object& widget)
{
    return Widgets::ScreenBox(widget).Center();
}

int EngineTest::Logged(std::string_view text) const
{
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}
