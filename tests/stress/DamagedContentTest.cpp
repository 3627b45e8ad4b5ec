/*
 * Breaks content files at random and checks that the game survives reading and playing them. For
 * each trial, `Try` mutates a batch of files, reads each one alone through `FaultsOfReading`, and
 * gathers those that are accepted, with a few refused ones, in one content folder. `Rehearsal`
 * then starts a session on that folder and puts the affected templates to use in a fight. A seed
 * decides the files, the changes and the session's own seed, so a failing trial can be run again.
 * A separate test checks that oversized numbers are refused with a message naming file, line and
 * field.
 */
#include "combat/Character.h"
#include "combat/Projectile.h"
#include "core/Equipment.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "core/Overload.h"
#include "harness/Session.h"
#include "interface/ActionHud.h"
#include "platform/content/Content.h"
#include "platform/content/DataReader.h"
#include "platform/ui/Raster.h"
#include "stress/Mutation.h"
#include "stress/Ordeal.h"
#include "stress/Shortcuts.h"
#include "support/Files.h"
#include "support/GameTest.h"
#include "support/Trials.h"
#include "world/FightScene.h"
#include "world/Level.h"
#include "world/LevelCircle.h"
#include "world/LevelManager.h"
#include "world/Room.h"

#include <set>

namespace fs = std::filesystem;

namespace {

constexpr int filesPerTrial = 24; // Starting the game costs more than all else, so several files share one start.
// About one refused file in thirty is played all the same, so that the session also meets content
// with known faults.
constexpr int refusedPerPlayed = 30;
constexpr int skillSlots = 6;
constexpr double longFrame = 0.1;
constexpr Vec2i screenSize{320, 180};

/// The game ends with a message on an exception that reaches it. Here that need not keep the next step from being
/// tried.
void Attempt(const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
}

bool IsPlayedAnyway(const std::string& path)
{
    return path.starts_with("Scenes/") || path.starts_with("System/");
}

/// Draws a picture, or loads the templates of the chain, with nothing else running.
std::string FaultsOfReading(const fs::path& name, const std::vector<std::string>& chain, SessionOptions options,
                            const fs::path& extraContent)
{
    options.extraContent = extraContent;
    EngineOptions start = GameOptions(options);
    start.dataFolder = options.dataFolder;
    std::string faults;
    const Engine engine{start};
    // Every line logged from here on counts as a fault, whatever its level. What the engine logged
    // while starting is left out.
    Log::Get().listener = [&](LogLevel, std::string_view line) { faults += line; };

    try {
        if (name.extension() == ".svg") {
            Sprite sprite;
            // For a picture the chain's first entry is its own path, which is handed over as if a
            // template had named it in a field.
            DataReader{}.Read(sprite, {.text = chain[0], .file = &name.native(), .kind = DataNode::Kind::Scalar});
            sprite.Rasterize(screenSize.x);
        } else {
            // The changed file comes first, then its users, so faults that show only through a
            // user are gathered too.
            for (const std::string& path : chain)
                Content::Load(path);
        }
    } catch (const ContentError& error) {
        // Only content errors count as a refusal. Any other exception leaves this function and
        // reaches the caller.
        faults += error.what();
    }
    return faults;
}

/// Plays the game on broken content, and brings the broken templates before the hero.
class Rehearsal {
public:
    explicit Rehearsal(const SessionOptions& options) : session(options) {}

    // Each step has its own `Attempt`, so one that throws does not keep the later ones from
    // running. The order matters: `EnterFight` fills the list of fighters, `Stage` adds to it, and
    // the casts and kills work through it.
    void Play(const std::vector<std::string>& templates)
    {
        Attempt([&] { Pass(5); });
        Attempt([&] { JumpToBase(session); });
        Attempt([&] { OpenEveryScreen(session, [&] { session.Draw(); }); });
        Attempt([&] { EnterFight(); });
        // The set drops repeats, as several broken files of a trial can share a user.
        for (const std::string& path : std::set(templates.begin(), templates.end()))
            Attempt([&] { Stage(*Content::Load(path)); });
        for (int slot = 0; slot < skillSlots; ++slot)
            Attempt([&] { CastAll(slot); });
        Attempt([&] { KillAll(); });
    }

private:
    // Long frames cover much play at little cost: 25 of them make 2.5 seconds. Drawing is asked
    // for once, after the last.
    void Pass(int frames)
    {
        for (int i = 0; i < frames; ++i)
            session.Frame(longFrame);
        session.Draw();
    }

    void EnterFight()
    {
        Session::Levels()->StartNextLevel(0, Random::Int(0, static_cast<int>(Session::Levels()->levelCircles.size())));
        Pass(1);
        fighters = StartFight(session, Random::Pick(FightRooms()));
        // The hero joins the list so that `CastAll` makes him cast as well, with whatever `Stage`
        // has put on him.
        fighters.push_back(Session::Hero());
    }

    // The first component that matches decides how the template is used. The character case comes
    // last because it instantiates whatever is left, so a template without any of these components
    // is still placed in the scene.
    void Stage(Object& original)
    {
        Character& hero = *Session::Hero();
        const Vec3 ahead = hero.object->Position() + hero.charObj->Forward() * 2.0f;
        if (const Ref<Equipment> item = original.Get<Equipment>()) {
            Wear(*Instantiate(item));
        } else if (const Ref<Overload> overload = original.Get<Overload>()) {
            hero.AddOverload(overload);
        } else if (const Ref<Projectile> projectile = original.Get<Projectile>()) {
            hero.FireProjectile({.projectile = projectile, .position = ahead, .target = hero.GetRandomTarget()});
        } else if (const Ref<FightScene> fight = original.Get<FightScene>()) {
            fight->GetEnemyList(Random::Int(0, 8));
        } else if (const Ref<LevelCircle> circle = original.Get<LevelCircle>()) {
            // Built 1000 units off, away from the fight that is going on.
            Instantiate(Random::Pick(circle->levelCollection), Vec3{1000, 0, 0}, Quat{})->Build({});
        } else if (const Ref<Character> foe = Instantiate(original, ahead, Quat{})->Get<Character>()) {
            fighters.push_back(foe);
        }
    }

    static void Wear(Equipment& item)
    {
        // Changes one slot in a copy and sets the whole, so the other equipment stays on. A weapon
        // goes by its type; of the rest, an item with a character model is an outfit and anything
        // else an artefact.
        Character::EquippedItems items = Session::Hero()->equipment;
        items[item.type == ItemType::weapon ? EquipmentSlot::Weapon
              : item.characterModel         ? EquipmentSlot::Outfit
                                            : EquipmentSlot::Artefact1] = item;
        Session::Hero()->SetEquipment(items);
    }

    void CastAll(int slot)
    {
        for (const Ref<Character>& fighter : fighters) {
            // A fighter may be gone by now, killed in an earlier pass.
            if (!fighter)
                continue;
            // Filled again for each slot, so that what one cast has used up does not hold back the
            // next.
            fighter->limit = Character::fullLimit;
            fighter->SetCast(slot, 1);
        }
        Pass(10);
    }

    void KillAll()
    {
        for (const Ref<Character>& fighter : fighters)
            if (fighter && !fighter->isPlayer)
                Kill(*fighter);
        Pass(25);
    }

    Session session;
    // Stays empty if entering the fight fails early; the casts and kills then only let time pass.
    std::vector<Ref<Character>> fighters;
};

class DamagedContent : public testing::Test {
protected:
    struct File {
        // Relative to the content folder and with its extension: `a/b.yaml` here is `a/b` in
        // `path`.
        fs::path name;
        std::string path; ///< As other files name it.
        std::string text;
    };

    DamagedContent()
    {
        const fs::path top = SourceFolder() / "content";
        for (const fs::path& file : fs::recursive_directory_iterator{top}) {
            const fs::path name = file.lexically_relative(top);
            if (name.extension() == ".yaml" || name.extension() == ".svg")
                files.push_back({name, fs::path{name}.replace_extension(), ReadFile(file)});
        }
        // A folder is listed in no fixed order. Without sorting, the same seed could pick other
        // files on another machine.
        std::ranges::sort(files, {}, &File::name);
        for (const File& file : files)
            paths.push_back(file.path);
    }

    /// A model or a clip shows its faults only in a template that uses it, and a base in one that derives from it.
    std::vector<std::string> WithUsers(RandomStream& random, const File& file) const
    {
        std::vector<std::string> chain{file.path};
        // Say nothing names `Props/Crate/lid`: then `Props/Crate` is sought. If `Scenes/Yard`
        // names that, it joins the chain and ends it, as scenes are played anyway. The loop does
        // end: a user joins only once, and a path without users gets shorter until it has no
        // parent.
        for (fs::path sought = file.path; sought.has_parent_path() && !IsPlayedAnyway(chain.back());) {
            std::vector<std::string> users;
            for (const File& other : files)
                if (other.text.find(sought) != std::string::npos && std::ranges::count(chain, other.path) == 0)
                    users.push_back(other.path);

            // A kit of props is named by its folder.
            sought = users.empty() ? sought.parent_path() : fs::path{chain.emplace_back(Pick(random, users))};
        }
        return chain;
    }

    /// A file that is refused would hide the others from the play, so it mostly has to make do with being read.
    void Try(int seed, const fs::path& folder) const
    {
        RandomStream random(seed);
        const SessionOptions options{.seed = static_cast<std::uint64_t>(seed),
                                     .dataFolder = folder / "data",
                                     .extraContent = folder / "content",
                                     .size = screenSize};
        std::vector<std::string> staged;
        for (int i = 0; i < filesPerTrial; ++i) {
            const File file = Pick(random, files);
            const std::vector<std::string> chain = WithUsers(random, file);
            std::string text = file.text;
            MutateContent(random, text, paths);
            fmt::print(stderr, "{}:\n{}", file.name.native(), NewLines(file.text, text));

            // Each broken file gets a numbered folder to itself, so the faults found are not those
            // of another broken file.
            const fs::path alone = folder / std::to_string(i);
            WriteFile(alone / file.name, text);
            const std::string faults = FaultsOfReading(file.name, chain, options, alone);
            // A chain may log something even when sound. Faults equal to those of reading it
            // without the extra content do not count against the change. That second reading is
            // made only if there were faults at all.
            const bool accepted = faults.empty() || faults == FaultsOfReading(file.name, chain, options, {});
            if (accepted || random.Int(0, refusedPerPlayed) == 0) {
                WriteFile(options.extraContent / file.name, text);
                // Scenes and system files are left out, since the session loads them by itself.
                // The others have to be staged to be used.
                std::ranges::remove_copy_if(chain, std::back_inserter(staged), IsPlayedAnyway);
            }
        }
        // Covers the start of the session too, which may itself throw on the broken content.
        Attempt([&] { Rehearsal{options}.Play(staged); });
    }

    std::vector<File> files;
    std::vector<std::string> paths;
};

using HugeCounts = GameTest;

TEST_F(HugeCounts, AreRefusedWithFileLineAndField)
{
    // The first two numbers would still fit a 32-bit float and integer, yet are refused as beyond
    // the range; the rest exceed a limit of their field.
    const std::pair<const char*, const char*> cases[] = {
        {"StatList: {hp: 3e38}", "huge.yaml:1: hp: '3e38' is beyond"},
        {"Character: {rank: -2147483648}", "huge.yaml:1: rank: '-2147483648' is beyond"},
        {"Action: {projectileCount: 999999}", "huge.yaml:1: projectileCount: expected at most"},
        {"Level: {roomCountVariable: 999999}", "huge.yaml:1: roomCountVariable: expected at most"},
        {"FightScene: {dangerLevelEnemyCount: [[1, 999999, 0]]}", "huge.yaml:1: dangerLevelEnemyCount: expected at"},
        {"Mesh: {shapes: [{disc: 999999, sides: 7}]}", "huge.yaml:1: disc: expected at most"},
        {"Mesh: {shapes: [{box: 1, jitter: {size: 999999}}]}", "huge.yaml:1: size: expected at most 1"},
    };
    for (const auto& [yaml, message] : cases) {
        Restart();
        Write("huge", yaml);
        EXPECT_FALSE(Content::Load("huge"));
        // Exactly one fault is expected, so a refusal must not set off further messages.
        EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr(message)));
    }
}

TEST_F(DamagedContent, EndsInAnErrorMessageAtWorst)
{
    for (const int seed : TrialSeeds(3)) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        const TemporaryFolder folder;
        // `Try` returns nothing, so the comma supplies the true result. Faults and messages are
        // fine; only not surviving fails the test.
        ExpectToSurvive([&] { return Try(seed, folder.path), true; });
    }
}

} // namespace
