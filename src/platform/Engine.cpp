/*
 * Builds the services, loads scenes by their index in the settings and advances everything by one
 * frame per call. The constructor fills the component registry, so that it is complete before
 * `LoadScene` can be called. A scene asked for during a frame is loaded near that frame's end,
 * through the same `LoadScene`.
 */
#include "platform/Engine.h"

#include "platform/Components.h"
#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/content/Content.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Application.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/services/Advertising.h"
#include "platform/services/CloudServices.h"
#include "platform/storage/Credentials.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Widgets.h"

namespace {

Ref<Object> LoadSceneTemplate(int index)
{
    try {
        const DataNode& settings = Content::Document("settings");
        const DataNode* scenes = settings.Find("scenes");
        // With three scenes, 0 to 2 pass and 3 fails. `Fail` must not return, as the next line
        // uses `scenes` unchecked.
        if (!scenes || index < 0 || index >= std::ssize(scenes->List()))
            settings.Fail(fmt::format("'scenes' has no entry {}", index));
        return Content::Load(scenes->items[index].Scalar());
    } catch (const ContentError& error) {
        Log::Fault("{}", error.what());
        return {};
    }
}

} // namespace

/// In the order in which they need each other.
struct Engine::Services {
    // Members are built in the order of their declaration below, whatever the order here, and
    // destroyed in reverse.
    explicit Services(const EngineOptions& options)
        : dataFolder(options.dataFolder), log(options.dataFolder / "game.log", options.logToTerminal),
          time(options.utcStart), random(options.seed), preferences(options.dataFolder),
          credentials(options.dataFolder, options.useKeyring), input(options.touch),
          content(options.contentFolders, options.keepFieldSources),
          cloud(options.cloudUrl, options.dataFolder / "cloud.db", options.cloudTimeout)
    {
    }

    DataFolder dataFolder;
    Log log;
    Application application;
    Time time;
    Random random;
    Preferences preferences;
    Credentials credentials;
    Input input;
    Scene scene;
    Content content;
    Physics physics;
    Animation animation;
    Audio audio;
    Widgets widgets;
    CloudServices cloud;
    Advertising advertising;
};

Engine::Engine(const EngineOptions& options) : services(std::make_unique<Services>(options))
{
    services->application.version = options.version;
    services->application.isEditor = !options.touch;
    services->application.screenSize = options.screenSize;

    RegisterPlatformComponents(services->content.Registry());
    if (options.registerComponents)
        options.registerComponents(services->content.Registry());
}

Engine::~Engine()
{
    // Runs while every service still exists, since `services` is destroyed only after this body.
    services->scene.Shutdown();
}

bool Engine::LoadScene(int index)
{
    const Ref<Object> sceneTemplate = LoadSceneTemplate(index);
    // A template that could not be read leaves the current scene in place.
    if (sceneTemplate)
        services->scene.Load(*sceneTemplate);
    return static_cast<bool>(sceneTemplate);
}

void Engine::Frame(double realSeconds)
{
    Scene& scene = services->scene;
    services->time.BeginFrame(realSeconds);
    services->widgets.BeginFrame();
    services->cloud.Update();
    services->advertising.Update();

    scene.RunPendingStarts();
    // May run several times in a frame or not at all; overlaps are sent after each step, not once
    // a frame.
    while (services->time.NextPhysicsStep()) {
        scene.RunPhysicsStep();
        services->physics.SendOverlaps();
    }

    // Catches what became pending during the physics steps, before the frame runs.
    scene.RunPendingStarts();
    scene.RunFrame();
    scene.RunRoutines();

    services->animation.Step(Time::Delta());
    services->audio.Update(realSeconds);
    scene.RemoveDestroyed();
    // Waits until the scene's own steps are over, so that it is not replaced while they run.
    if (const auto index = scene.TakeLoadRequest())
        LoadScene(*index);
    services->widgets.EndFrame();
}
