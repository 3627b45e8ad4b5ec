/*
 * Leads the tour through the title screen's language and credits panels, then through the cloud
 * dialogs from registering to signing out. Each leg moves by `Press`, which throws when there is
 * nothing to press, and calls `Visit` where a screen is to be pictured. Requests go through `Ask`,
 * which presses a button and then waits until the menu's loading timer has run out. The order
 * counts: `Register` makes the account that `TourCloud` signs in with.
 */
#include "cloud/CloudManager.h"
#include "core/GameData.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "tour/Tour.h"

#include <thread>

namespace {

constexpr double introTime = 5;
constexpr double secondsPlayed = 5400; ///< The slot shows no summary of a save made in the first minutes.
constexpr std::string_view email = "maren@example.com";
constexpr std::string_view password = "a lamp in the dark";

void Fill(Tour& tour, std::string_view field, std::string_view text)
{
    tour.Press(field);
    Input::Type(text);
    tour.session.Frame();
}

/// The service works by the wall clock, so the frames have to keep to it meanwhile.
void AwaitCloud(Tour& tour)
{
    const Ref<CloudManager> menu = Scene::FindComponent<CloudManager>();
    tour.Await("the cloud to answer", [&] {
        // Each check sleeps for a quarter of a frame's time, so real time passes while the frames
        // run.
        std::this_thread::sleep_for(std::chrono::duration<double>{Session::frameSeconds / 4});
        return menu->loadingTimer <= 0;
    });
}

void Ask(Tour& tour, std::string_view button)
{
    tour.Press(button);
    AwaitCloud(tour);
}

void Register(Tour& tour)
{
    Ask(tour, "newAccountButton");
    // The form is still unfilled here, which brings up the refusal that the next visit pictures.
    Ask(tour, "registerButton");
    tour.Visit("cloud-register-refused");
    Fill(tour, "registerName", "Maren");
    Fill(tour, "registerEmail", email);
    Fill(tour, "registerPassword", password);
    Fill(tour, "registerConfirm", password);
    tour.Visit("cloud-register");
    Ask(tour, "registerButton");
}

} // namespace

void TourTitle(Tour& tour)
{
    // Chooses the language that is already set, so the tour changes nothing: a setting of 2 gives
    // `TitleScreen.SetLanguage(2)`.
    const std::string chooseLanguage = fmt::format("TitleScreen.SetLanguage({})", Session::Data()->setting_language);
    tour.session.Wait(introTime);
    // A first start asks for the language by itself.
    if (FindWidgets(chooseLanguage).empty())
        tour.Press("TitleScreen.TurnOnLanguage(1)");
    tour.Visit("language");
    tour.Press(chooseLanguage);
    // The result is dropped, unlike with `Press`, so the tour goes on when nothing is left to
    // close.
    tour.hands.Click("TitleScreen.TurnOnLanguage(0)");
    tour.Visit("title", introTime);

    tour.Press("TitleScreen.TurnOnCredits(1)");
    tour.Visit("credits");
    tour.Press("TitleScreen.TurnOnCredits(0)");
}

void TourCloud(Tour& tour)
{
    tour.session.PrepareSave([](GameData& data) { data.play_time = secondsPlayed; });
    tour.session.Wait(introTime);
    tour.Press("cloudButton");
    // No settling time, as the answer could replace the waiting screen meanwhile.
    tour.Visit("cloud-waiting", 0);
    AwaitCloud(tour);
    tour.Visit("cloud-sign-in");
    Register(tour);

    Fill(tour, "loginEmail", email);
    Fill(tour, "loginPassword", password);
    Ask(tour, "signInButton");
    tour.Visit("cloud-empty-slot");
    Ask(tour, "saveButton");
    tour.Visit("cloud-saved");
    Ask(tour, "doneButton");
    // Without a save button the panel has closed, and is opened again to picture the filled slot.
    if (FindWidgets("saveButton").empty())
        Ask(tour, "cloudButton");
    tour.Visit("cloud-slot");
    Ask(tour, "signOutButton");
    Ask(tour, "backButton");
}
