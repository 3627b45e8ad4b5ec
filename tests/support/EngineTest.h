#pragma once

#include "platform/Engine.h"
#include "platform/content/Content.h"
#include "platform/input/Input.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

/// Runs the real engine without a window. It looks for a file among those that the test has written, then in
/// tests/fixtures, then in the game's content. A fault that the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr double frameTime = 1.0 / 60;

    EngineTest();
    void SetUp() override;
    void TearDown() override;

    /// Quits, and starts again with the same data folder and the current options. A fixture that keeps references
    /// into the game lets go of them here, as none may outlive the game that it points into.
    virtual void Restart();

    /// Adds a content file. Without an extension it is YAML.
    void Write(const std::string& path, std::string_view text) const;

    /// Makes a live object from YAML.
    Ref<Object> Spawn(std::string_view yaml);

    void RunFrames(int count = 1) const;
    void RunSeconds(double realSeconds) const;

    /// False when the condition has not come true within that much simulated time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double realSeconds = 10) const;

    void Tap(std::string_view control) const;

    /// With the mouse, or by touch with a finger. Several clicks all arrive within one frame.
    void ClickAt(const Vec2& point, int times = 1) const;
    static Vec2 MiddleOf(const Object& widget);

    /// The live components of that class, in the order of the scene.
    template <class T>
    static std::vector<Ref<T>> All()
    {
        std::vector<Ref<T>> found;
        for (const Object& root : Scene::Get().Roots())
            root.ForEachInTree<T>([&](T& component) {
                if (!component.IsDestroyed())
                    found.emplace_back(component);
            });
        return found;
    }

    /// How many lines of the log contain the text.
    int Logged(std::string_view text) const;

    /// The faults reported so far, which then no longer fail the test.
    std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

private:
    TemporaryFolder folder;
    std::vector<std::string> lines;
    std::vector<std::string> faults;
    int spawned = 0;

protected:
    int framesPerGesture = 1; ///< A tap or a click arrives in the first of them.
    EngineOptions options;
    std::unique_ptr<Engine> engine;
};
