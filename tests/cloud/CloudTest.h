/*
 * Drives the game's cloud menu from the title scene for the tests built on it. SetUp writes the
 * catalogue, points the game at the server and starts it; the helpers then find widgets by name,
 * click, type and wait for the network. Register and SignIn are made of Fill and Press, which in
 * turn rest on Click. The server lives as long as the test, so it keeps its accounts when
 * StartGame restarts the game.
 */
#pragma once

#include "backend/HttpClient.h"
#include "cloud/CloudManager.h"
#include "core/Equipment.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "core/LocalizationManager.h"
#include "core/ResourceList.h"
#include "core/Scenes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "support/CloudCaller.h"
#include "support/CloudServer.h"
#include "support/GameTest.h"

/// Plays the real title scene with mouse and keyboard, against a real server and with a catalogue of three items.
class CloudTest : public GameTest {
protected:
    using Json = nlohmann::json;

    static constexpr const char* email = "ada@example.com";
    static constexpr const char* password = CloudCaller::password;
    // Lets the title's intro pass before a test looks for buttons.
    static constexpr double introTime = 4.5;

    void SetUp() override
    {
        // Has to be written before the game starts. It replaces three lists and takes the weapons
        // from the base catalogue.
        Write("System/GameData", "{base: SmallCatalogue/GameData, GameData: {artefacts: [SmallCatalogue/items$charm], "
                                 "outfits: [], achievements: []}}");
        options.cloudUrl = server.Url();
        StartGame();
    }

    void StartGame()
    {
        Restart();
        ASSERT_TRUE(engine->LoadScene(titleScene));
        RunSeconds(introTime);
    }

    // Looks the menu up at each call, so no reference to a menu from before a restart is kept.
    static CloudManager& Menu() { return *Scene::FindComponent<CloudManager>(); }
    static std::string Message(const char* key) { return Localize(key, StringCollection::System); }
    static bool IsShown(std::string_view name) { return Widget(name).IsActiveInScene(); }

    // The name must exist below the menu's object, as the result is used without a check. Of
    // several with the same name, the last one visited wins.
    static Object& Widget(std::string_view name)
    {
        Ref<Object> found;
        Menu().object->ForEachInTree<Rect>(
            [&](Rect& rect) { found = rect.object->name == name ? rect.object : found; });
        return *found;
    }

    void Click(std::string_view name)
    {
        // A failed ASSERT leaves just this helper, and the test goes on after it.
        ASSERT_TRUE(IsShown(name)) << name;
        ClickAt(MiddleOf(Widget(name)));
    }

    /// The network runs on the wall clock, so this takes as many frames as it takes.
    void AwaitLoading()
    {
        while (Menu().loadingTimer > 0)
            RunFrames();
    }

    void Press(std::string_view name)
    {
        Click(name);
        AwaitLoading();
    }

    void Fill(std::string_view name, std::string_view text)
    {
        // Typing adds to what is there, so the field is emptied first. The click gives it the
        // keyboard, and the frames afterwards let the typed text arrive.
        Widget(name).Get<TextField>()->text.clear();
        Click(name);
        Input::Type(text);
        RunFrames();
    }

    void Register(std::string_view name, std::string_view address, std::string_view secret, std::string_view repeated)
    {
        Fill("registerName", name);
        Fill("registerEmail", address);
        Fill("registerPassword", secret);
        Fill("registerConfirm", repeated);
        Press("registerButton");
    }

    void SignIn(std::string_view secret = password)
    {
        // The panel may still be open after a failed attempt or a registration; the button is
        // needed only from the title.
        if (!IsShown("cloudPanel"))
            Press("cloudButton");
        Fill("loginEmail", email);
        Fill("loginPassword", secret);
        Press("signInButton");
    }

    void RegisterAndSignIn()
    {
        Press("cloudButton");
        Press("newAccountButton");
        Register("Ada", email, password, password);
        // Registering leads back to the sign-in form, so the new account still has to be signed in
        // to.
        SignIn();
        ASSERT_TRUE(IsShown("saveButton"));
    }

    // Declared before the client, which needs the server's address when it is built.
    CloudServer server;
    HttpClient client{ServerUrl::Parse(server.Url()).value(), std::chrono::minutes{1}};
    CloudCaller outside{client}; ///< Reaches the server behind the game's back.
};
