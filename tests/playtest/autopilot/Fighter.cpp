/*
 * Turns a delayed view of a fight into one Intent. Decide picks a target, lets Engage choose
 * between closing in, circling, backing off and striking, and may replace that plan with a heal.
 * While attention lasts, Dodge tests the plan against the threats in view and swaps it for a
 * sidestep or a dash if it would be hit. The hero is read as it is now, while foes and threats
 * come from the View. Target, flanking side and attention carry over between decisions.
 */
#include "autopilot/Fighter.h"

#include "autopilot/Navigator.h"
#include "combat/Action.h"
#include "combat/Character.h"
#include "combat/Skill.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

namespace {

// Being human
constexpr float aimError = 4; ///< Degrees.
constexpr float lapseChance = 0.15f;
constexpr float attentionSpan = 0.6f;
constexpr float fastestFollowed = 10; ///< The speed up to which the eye carries a foe's motion on.

// Choosing a target, in units of distance
constexpr float loyalty = 2;
constexpr float guardPenalty = 6;
constexpr float minionPenalty = 1.5f;

// Attacking
constexpr float usedReach = 0.85f;
constexpr float shortestReach = 2;
constexpr float rangedFrom = 7;
constexpr float tooClose = 3.5f;
constexpr float retreatRoom = 5;
constexpr float selfCastRange = 5; ///< For a skill that hits nothing, such as a guard.
constexpr float guardedCosine = 0.3f;
constexpr float flankRadius = 2;
constexpr float chestHeight = 1.3f;
constexpr float healBelow = 0.45f;
constexpr size_t crowd = 2;

// Dodging
constexpr float runSpeed = 10;
constexpr float bodyRadius = 1.1f; ///< With a margin.
constexpr float horizon = 0.8f;
constexpr float timeStep = 0.1f;
constexpr float attackCommitment = 0.55f;
constexpr float dashLead = 0.3f;
constexpr float longestSidestep = 6;

// An empty slot is not ready. The cooldown matters for runes alone, other skills go by their
// charges, and an ultimate needs a full limit as well.
bool IsReady(const Character& hero, int slot)
{
    const Ref<Skill> skill = hero.SkillAt(slot);
    return skill && skill->currentCharges > 0 && (!skill->rune || skill->currentCd <= 0) &&
           (!skill->ultimate || hero.limit >= Character::fullLimit);
}

float ReachOf(const Character& hero, int slot)
{
    const Ref<Skill> skill = hero.SkillAt(slot);
    return skill ? ReachOf(*skill) * usedReach : 0;
}

/// One way to move, straight ahead.
struct Course {
    Vec3 direction;
    float delay = 0;
    float speed = 0;
    float length = 0;
    float untouchable = 0; ///< Seconds after the delay.
};

// Needs a dash slot that holds a skill with an action, so Dodge asks IsReady first. The x of
// dashForce is a speed and the y a time: 20 for 0.2 seconds makes 4 units.
Course DashCourse(const Character& hero)
{
    const Action& dash = *hero.SkillAt(SkillSlot::Dash)->actions.at(0);
    return {.delay = std::max(hero.lockTimer - timeStep, 0.0f),
            .speed = dash.dashForce.x,
            .length = dash.dashForce.x * dash.dashForce.y,
            .untouchable = dash.iFrameTime};
}

struct Risk {
    int hits = 0;
    float first = horizon; ///< Seconds from now.
};

Risk RiskOf(const Course& course, const Vec3& start, const std::vector<Threat>& threats, float lookAhead = horizon)
{
    Risk risk;
    for (const Threat& threat : threats) {
        for (float time = 0; time < lookAhead; time += timeStep) {
            // A step is skipped if it lies wholly inside the untouchable window; one that sticks
            // out at either end is tested.
            if (time >= course.delay && time + timeStep <= course.delay + course.untouchable)
                continue;
            const float gone = std::clamp((time - course.delay) * course.speed, 0.0f, course.length);
            const float begin = Time::Now() + time;
            if (threat.Hits(start + course.direction * gone, bodyRadius, begin, begin + timeStep)) {
                ++risk.hits;
                risk.first = std::min(risk.first, time);
                // Each threat counts once, at its earliest hit, so a lasting field weighs no more
                // than a single shot.
                break;
            }
        }
    }
    return risk;
}

} // namespace

/// What one decision goes by.
struct Fighter::Moment {
    const Character& hero;
    const View& view;
    Vec3 feet;

    // Makes up for the age of the view: a foe walking at 4 is placed 1 unit further on. Above
    // fastestFollowed it is left where it was seen.
    Vec3 PlaceOf(const SeenFoe& foe) const
    {
        const bool followed = glm::length(foe.velocity) <= fastestFollowed;
        return foe.feet + (followed ? foe.velocity * Sight::reactionTime : Vec3{});
    }

    Vec3 DirectionTo(const SeenFoe& foe) const { return Normalized(LevelOffset(feet, PlaceOf(foe))); }
    float GapTo(const SeenFoe& foe) const { return LevelDistance(feet, PlaceOf(foe)) - foe.radius; }

    // The guard covers about 72 degrees to either side of where the foe faces.
    bool IsGuardedBy(const SeenFoe& foe) const
    {
        return foe.guarding && glm::dot(foe.facing, -DirectionTo(foe)) > guardedCosine;
    }

    bool CanSee(const SeenFoe& foe) const
    {
        const Vec3 chest = Axis::up * chestHeight;
        return !Physics::Linecast(feet + chest, foe.feet + chest, {Layer::Structure});
    }
};

Intent Fighter::Decide(const Character& hero, const View& view, const std::vector<Vec3>& directions)
{
    const Moment moment{hero, view, Feet(hero)};
    Intent plan = Engage(moment, ChooseTarget(moment));
    // The heal replaces the whole plan, so the hero would stand still for it, but Dodge comes
    // after and may drop it for a sidestep.
    if (hero.health < healBelow * hero.GetHp().z && IsReady(hero, SkillSlot::Rune))
        plan = {.skill = SkillSlot::Rune};
    return IsAttentive() ? Dodge(moment, plan, directions) : plan;
}

const SeenFoe& Fighter::ChooseTarget(const Moment& moment)
{
    // The lowest score wins. The current target at a gap of 5 scores 3 and holds against a
    // newcomer at 3.5, which keeps the hero from wavering between two foes about as near. The
    // result refers into the view.
    const SeenFoe& target = *std::ranges::min_element(moment.view.foes, {}, [&](const SeenFoe& foe) {
        if (!aimsFreely)
            return moment.GapTo(foe);
        return moment.GapTo(foe) - (foe.serial == targetSerial ? loyalty : 0) +
               (moment.IsGuardedBy(foe) ? guardPenalty : 0) + (foe.minion ? minionPenalty : 0);
    });
    targetSerial = target.serial;
    return target;
}

Intent Fighter::Engage(const Moment& moment, const SeenFoe& target)
{
    const float reach = std::max(ReachOf(moment.hero, SkillSlot::Attack), shortestReach);
    const float gap = moment.GapTo(target);
    const bool guarded = moment.IsGuardedBy(target);
    if (guarded && gap < retreatRoom)
        return {.walk = Flank(moment, target)};
    // Within shortestReach no line of sight is asked for. A guarded foe beyond retreatRoom is
    // approached first and circled once near.
    if (guarded || gap > reach || (gap > shortestReach && !moment.CanSee(target)))
        return {.walk = navigator.Toward(moment.feet, moment.PlaceOf(target))};

    const Vec3 away = -moment.DirectionTo(target);
    if (reach >= rangedFrom && gap < tooClose && IsReady(moment.hero, SkillSlot::Dash) &&
        navigator.map.FreeRun(moment.feet, away, retreatRoom) >= retreatRoom)
        return {.walk = away, .skill = SkillSlot::Dash};
    return Strike(moment, target);
}

// Circles round a guard, turning the same way until less than 1 unit is free there. The inward
// part is gap / 2 - 1, clamped: 0 at a gap of 2, 1 from 4 on and -1 at 0, so the circle settles
// near flankRadius.
Vec3 Fighter::Flank(const Moment& moment, const SeenFoe& target)
{
    const Vec3 inward = moment.DirectionTo(target);
    const Vec3 around = glm::cross(Axis::up, inward);
    if (navigator.map.FreeRun(moment.feet, around * flankSide, 1) < 1)
        flankSide = -flankSide;
    return Normalized(around * flankSide + inward * std::clamp(moment.GapTo(target) / flankRadius - 1, -1.0f, 1.0f));
}

Intent Fighter::Strike(const Moment& moment, const SeenFoe& target)
{
    const auto isUsable = [&](int slot) {
        const float reach = ReachOf(moment.hero, slot);
        return IsReady(moment.hero, slot) && moment.GapTo(target) <= (reach > 0 ? reach : selfCastRange);
    };

    Intent intent{.aim = AngleAxis(random.Float(-aimError, aimError), Axis::up) * moment.DirectionTo(target)};
    if (isUsable(SkillSlot::Ultimate) && (target.boss || moment.view.foes.size() >= crowd))
        intent.skill = SkillSlot::Ultimate;
    else if (isUsable(SkillSlot::Ability))
        intent.skill = SkillSlot::Ability;
    else
        intent.attack = true;
    return intent;
}

// One roll holds for attentionSpan, so a lapse lasts 0.6 seconds. With a roll at each decision,
// the next one would soon make up for it.
bool Fighter::IsAttentive()
{
    if (Time::Now() >= nextAttentionRoll) {
        nextAttentionRoll = Time::Now() + attentionSpan;
        attentive = random.Float(0, 1) >= lapseChance;
    }
    return attentive;
}

Intent Fighter::Dodge(const Moment& moment, const Intent& plan, const std::vector<Vec3>& directions)
{
    const Character& hero = moment.hero;
    const std::vector<Threat>& threats = moment.view.threats;
    const Course walk{
        .delay = std::max(hero.lockTimer, 0.0f), .speed = runSpeed * hero.moveSpeed, .length = longestSidestep};
    const auto along = [&](Course course, const Vec3& direction) {
        course.direction = direction;
        course.length = IsZero(direction) ? 0 : navigator.map.FreeRun(moment.feet, direction, course.length);
        return course;
    };
    // A walk is judged over 0.55 seconds. Standing to attack binds the hero for that long after
    // its present lock, so the lock is added.
    const float planTime = IsZero(plan.walk) ? walk.delay + attackCommitment : attackCommitment;
    if (RiskOf(along(walk, plan.walk), moment.feet, threats, planTime).hits == 0)
        return plan;

    // Of the ways that are equally safe, it takes one with room to run that keeps it nearest to what it had in mind.
    const Vec3 wish = IsZero(plan.walk) ? plan.aim : plan.walk;
    // Fewest hits come first, then the greatest appeal. For a walk of up to 6, the wished way with
    // full room scores 7, standing scores 6, and the wished way with 3 units free scores 4.
    const auto safest = [&](const Course& kind, std::vector<Vec3> choices) {
        std::tuple<int, float> best{std::numeric_limits<int>::max(), 0};
        std::pair<Vec3, Risk> chosen;
        for (const Vec3& direction : choices) {
            const Course course = along(kind, direction);
            const Risk risk = RiskOf(course, moment.feet, threats);
            const float appeal = IsZero(direction) ? kind.length : course.length + glm::dot(direction, wish);
            if (const std::tuple score{risk.hits, -appeal}; score < best) {
                best = score;
                chosen = {direction, risk};
            }
        }
        return chosen;
    };

    std::vector<Vec3> walks = directions;
    walks.emplace_back();
    const auto [sidestep, walkRisk] = safest(walk, walks);
    // A dash is spent when even the best walk is hit, and that within 0.3 seconds. It is taken if
    // it meets no more hits than the walk.
    if (walkRisk.hits > 0 && walkRisk.first <= dashLead && IsReady(hero, SkillSlot::Dash)) {
        const auto [leap, dashRisk] = safest(DashCourse(hero), directions);
        if (dashRisk.hits <= walkRisk.hits)
            return {.walk = leap, .skill = SkillSlot::Dash};
    }
    return {.walk = sidestep};
}
