#pragma once

#include "combat/Character.h"
#include "combat/Projectile.h"
#include "combat/Skill.h"
#include "core/StatList.h"
#include "platform/scene/Time.h"
#include "support/GameTest.h"

/// How a character differs from Combat/fighter, who has 100 health, 10 power and 30 balance. The texts are the insides
/// of YAML maps.
struct FighterSetup {
    Vec3 at{};         ///< The spot on the floor.
    float facing = 0;  ///< Degrees from +z toward +x.
    std::string stats; ///< Fields of its `StatList`.
    std::string self;  ///< Fields of its `Character`.
    std::string rest;  ///< Anything else about its object.
};

/// A game in which every template that combat loads by path is a plain stand-in, and the catalogue holds no items.
class CombatTest : public GameTest {
protected:
    static constexpr float pivotHeight = 1.3f;

    void SetUp() override;
    void Restart() override;

    /// Set up and past its first frame. The first one brings a wide floor with it.
    Ref<Character> SpawnHero(const FighterSetup& fighter = {});
    Ref<Character> SpawnFoe(const FighterSetup& fighter = {});

    /// Writes a template from the inside of a YAML map, and returns its resource path.
    std::string Define(std::string_view yaml);

    /// A template derived from Combat/shot: a ball one unit across that lives for a second.
    std::string DefineShot(std::string_view fields, std::string_view rest = "");

    /// Puts a live skill into a slot, with one action for each entry.
    Ref<Skill> Teach(Ref<Character> character, int slot, std::string_view fields,
                     const std::vector<std::string>& actions);

    /// Fires a shot from where the character stands, the way it faces. It appears in the next frame.
    static Ref<Projectile> Fire(Ref<Character> character, const std::string& shot, Ref<Object> target = {});

    /// How many live copies of that template there are.
    static int CopiesOf(std::string_view path);

private:
    Ref<Character> SpawnFighter(const FighterSetup& fighter, Factions faction, bool isPlayer);

    Ref<Object> floor;
    int defined = 0;
};
