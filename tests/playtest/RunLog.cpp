/*
 * Turns the state of the game, sampled once per call, into figures for each level. Each call
 * charges the time and health since the call before to the newest level.
 */
#include "RunLog.h"

#include "combat/Character.h"
#include "core/GameSystem.h"
#include "harness/Session.h"
#include "world/Level.h"
#include "world/LevelManager.h"

void RunLog::Watch()
{
    // Updated before any return, so time spent outside a level is charged to none.
    const float seconds = Time::Now() - std::exchange(time, Time::Now());
    const float lost = std::exchange(health, Session::Hero()->health) - Session::Hero()->health;
    const Ref<Level> current = Session::Levels()->CurrentLevel();
    if (!current)
        return;
    // A new level starts empty and skips this interval. That also drops the first call's
    // differences, which are measured from zero, and guarantees an entry for levels.back().
    if (std::exchange(level, current) != current) {
        levels.push_back({.rank = current->rank});
        return;
    }

    LevelFigures& figures = levels.back();
    figures.seconds += seconds;
    // Healing gives a negative loss and counts as none.
    figures.damage += std::max(lost, 0.0f);
    if (!std::exchange(alarm, level->alarm) && alarm)
        ++figures.fights;
    if (alarm)
        figures.fightSeconds += seconds;

    const Ref<Character> boss = GameSystem::Instance()->GetBoss();
    // A dead boss may stay around for many calls, but is counted once.
    if (boss && !boss->dead)
        figures.bossSeconds += seconds;
    else if (boss && std::exchange(beatenBoss, boss) != boss)
        ++bossesBeaten;
}

float RunLog::FoeHealth() const
{
    float total = 0;
    if (level)
        for (const Object& foe : level->alarmContainer->Children())
            total += foe.Get<Character>()->health;
    return total;
}

std::vector<Report> RunLog::LevelReports() const
{
    std::vector<Report> reports;
    for (const LevelFigures& figures : levels) {
        reports.emplace_back()
            .Add("rank", figures.rank)
            .Add("fights", figures.fights)
            .Add("seconds", std::lround(figures.seconds))
            .Add("fight_seconds", std::lround(figures.fightSeconds))
            .Add("boss_seconds", std::lround(figures.bossSeconds))
            .Add("damage", std::lround(figures.damage));
    }
    return reports;
}
