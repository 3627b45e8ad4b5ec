/*
 * Plays the shipped weapons in a small arena and checks that their skills hit, end properly and
 * have their animations. Stage builds a fresh arena with a hero, the chosen weapon and a foe at a
 * given distance, and Cast triggers one slot and measures what the foe loses. Stage has to run
 * before Cast, since it fills the hero and foe that Cast uses. Most tests go through the weapons
 * found in the game data, so a newly added weapon is covered without changes here.
 */
#include "combat/Action.h"
#include "combat/Character.h"
#include "combat/Projectile.h"
#include "combat/Skill.h"
#include "core/Equipment.h"
#include "core/GameData.h"
#include "core/StatList.h"
#include "platform/animation/Animator.h"
#include "support/GameTest.h"

namespace {

constexpr float inputBuffer = 0.2f;

/// The game's own hero and weapons against a foe that stands still. The bounds are wide enough for any retuning.
class Weapons : public GameTest {
protected:
    static std::vector<std::string> WeaponIds()
    {
        // The ids are copied as strings, so the list stays usable while Stage restarts the game
        // for each weapon.
        std::vector<std::string> ids;
        for (const Ref<Equipment>& weapon : Data().GetWeapons())
            ids.push_back(weapon->itemID);
        return ids;
    }

    void Stage(const std::string& weaponId, float foeDistance)
    {
        Restart();
        // The slab is 1 thick and centred at -0.5, which puts its surface at height 0.
        Spawn("{layer: Structure, BoxCollider: {size: [80, 1, 80], center: [0, -0.5, 0]}}");
        const Ref<Equipment> weapon = Spawn("base: Items/Weapons/" + weaponId)->Get<Equipment>();
        hero = Spawn("{base: Characters/hero, position: [0, 1.3, 0]}")->Get<Character>();
        // The half turn makes the foe face the hero. Its large health lets it outlast several
        // casts in one stage, and its knock-back resistance helps it hold its place.
        foe = Spawn("{base: Characters/actor, rotation: [0, 180, 0], StatList: {hp: 10000, resistKnockBack: 100}}")
                  ->Get<Character>();
        foe->object->SetPosition({0, 1.3f, foeDistance});
        hero->SetChar(Factions::good, true, "");
        foe->SetChar(Factions::evil, false, "");
        RunFrames();
        hero->SetEquipment({weapon});
        // Gives the newly equipped weapon time to settle before the first cast.
        RunSeconds(0.3);
    }

    /// The foe's loss of health within that time, in multiples of the hero's power.
    float Cast(int slot, double seconds)
    {
        const float before = foe->health;
        // Refilled before each cast, so that what an earlier cast used up cannot affect this one.
        hero->limit = 100;
        hero->SetCast(slot, inputBuffer);
        RunSeconds(seconds);
        // Dividing by power keeps the thresholds valid when a weapon's power changes: a loss of 30
        // at power 10 counts as 3.
        return (before - foe->health) / hero->stats->power;
    }

    Ref<Character> hero;
    Ref<Character> foe;
};

TEST_F(Weapons, EverySkillHitsEndsAndFreesTheHero)
{
    const struct {
        int slot;
        float leastDamage;
    } skills[] = {
        {SkillSlot::Attack, 0.3f}, {SkillSlot::DashAttack, 0.8f}, {SkillSlot::Ability, 2}, {SkillSlot::Ultimate, 9}};
    for (const std::string& id : WeaponIds()) {
        Stage(id, 3);
        for (const auto& skill : skills) {
            SCOPED_TRACE(id + " slot " + std::to_string(skill.slot));
            // The previous skill may have carried the hero along, so the distance of 3 is restored
            // by hand. The foe and its lost health carry over to the next slot.
            hero->object->SetPosition({0, 1.3f, 0});
            // Six seconds must be enough for the whole skill, because the checks below expect no
            // lock, no cycle and no projectile left over.
            EXPECT_GT(Cast(skill.slot, 6), skill.leastDamage);
            EXPECT_LE(hero->lockTimer, 0);
            EXPECT_FALSE(hero->cycleMode);
            EXPECT_THAT(All<Projectile>(), testing::IsEmpty());
        }
    }
}

TEST_F(Weapons, EveryDashPassesThroughAFoeUnharmed)
{
    for (const std::string& id : WeaponIds()) {
        SCOPED_TRACE(id);
        Stage(id, 3);
        // The time is short enough to end while the dash still protects the hero, and long enough
        // to carry it from 0 to beyond 4, with the foe standing at 3.
        Cast(SkillSlot::Dash, 0.28);
        EXPECT_TRUE(hero->GetIFrame());
        EXPECT_GT(hero->object->Position().z, foe->object->Position().z + 1);
    }
}

TEST_F(Weapons, EveryActionHasItsClips)
{
    for (const std::string& id : WeaponIds()) {
        Stage(id, 3);
        // Walks the slots by number, so the values from Attack to Ultimate must be contiguous and
        // each of them needs a skill on every weapon.
        for (int slot = SkillSlot::Attack; slot <= SkillSlot::Ultimate; ++slot)
            for (const Ref<Action>& action : hero->stats->skills[slot]->actions) {
                const std::string& windUp = action->precastAnimationName;
                EXPECT_TRUE(hero->animator->HasState(action->animationName)) << id << " " << action->animationName;
                // The wind-up clip is optional and an empty name passes, while the main clip must
                // exist.
                EXPECT_TRUE(windUp.empty() || hero->animator->HasState(windUp)) << id << " " << windUp;
            }
    }
}

TEST_F(Weapons, SeekingSkillsFindTheMarkedFoeOffTheLineOfAim)
{
    for (const char* id : {"rimebow", "pyrestaff"}) {
        SCOPED_TRACE(id);
        Stage(id, 7);
        Cast(SkillSlot::Attack, 1);
        // The attack along z marks the foe first. Moving it to x 8, z 5 then puts it almost 60
        // degrees off the hero's line, so a shot flying straight would miss.
        foe->object->SetPosition({8, 1.3f, 5});
        EXPECT_GT(Cast(SkillSlot::Ability, 4), 3.5f);
    }
}

TEST_F(Weapons, TheSwordSendsAShotBack)
{
    Stage("tedge", 9);
    Shot shot;
    shot.projectile = Content::Load("Shots/bolt")->Get<Projectile>();
    shot.position = foe->object->Position();
    shot.rotation = foe->object->Rotation();
    // Set before firing, so that the bolt has power behind it.
    foe->stats->power = 10;
    foe->FireProjectile(shot);
    RunSeconds(0.12);

    // The foe stands 9 away, so its loss of health is taken as the work of the returned bolt, and
    // the hero's full health shows that the bolt did not land.
    EXPECT_GT(Cast(SkillSlot::Attack, 1), 0);
    EXPECT_EQ(hero->health, hero->stats->hp);
}

} // namespace
