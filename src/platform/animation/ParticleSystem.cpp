/*
 * Simulates one emitter: each `Advance` moves the living particles, counts the births due in the
 * step and emits them, and `View` later derives the look of one from its age. Particles are kept
 * in the object's space when `local` is set and in the world otherwise, so the object's matrix is
 * applied either in `View` or in `Emit`, not in both. The clock starts at 0 on enabling and also
 * runs through the delay.
 */
#include "platform/animation/ParticleSystem.h"

#include "platform/animation/Animation.h"
#include "platform/animation/Gradient.h"

namespace {

constexpr int maxParticles = 1000;
constexpr float shortestRound = 0.01f;
constexpr float fullTurn = 360;

// A level unit vector: 0 degrees points along z and 90 along x.
Vec3 Heading(float degrees)
{
    return {std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))};
}

/// Particles stay round, so of an uneven scale they take the mean.
float SizeFactor(const Object& object)
{
    const Vec3 scale = glm::abs(object.Scale());
    return (scale.x + scale.y + scale.z) / 3;
}

} // namespace

std::span<ParticleSystem* const> ParticleSystem::Running()
{
    return Animation::Get().particleSystems.All();
}

void ParticleSystem::OnEnable()
{
    Animation::Get().particleSystems.Add(*this);
    random = RandomStream{Serial()};
    time = 0;
    owed = 0;
}

void ParticleSystem::OnDisable()
{
    Animation::Get().particleSystems.Remove(*this);
    particles.clear();
}

ParticleView ParticleSystem::View(size_t index) const
{
    const Particle& particle = particles[index];
    // A life of 0 counts as over, which also avoids dividing by it.
    const float share = particle.life > 0 ? particle.age / particle.life : 1;
    ParticleView view{particle.position, particle.velocity, SampleColors(colors, share),
                      particle.size * (sizes.empty() ? 1 : SampleEvenly(sizes, share)),
                      particle.angle + particle.spin * particle.age};
    if (local) {
        view.position = object->ToWorld(view.position);
        // The fourth component of 0 turns and scales the velocity without adding the object's
        // position.
        view.velocity = object->Matrix() * Vec4{view.velocity, 0};
        view.size *= SizeFactor(*object);
    }
    return view;
}

void ParticleSystem::Advance(float seconds)
{
    const float step = seconds * simulationSpeed;
    // Written this way round, the test also turns away a step that is not a number.
    if (!(step > 0))
        return;

    // Once a round that does not loop has emitted all it will and its last particle is gone, only the clock goes on. A
    // crowd of spent sparks then costs next to nothing.
    const bool emits = loop || time <= delay || (rate > 0 && time - delay < std::max(duration, shortestRound));
    if (!emits && particles.empty()) {
        time += step;
        return;
    }

    // The object may have been placed after it was enabled, so the first step must not spread
    // particles along that way.
    if (time == 0)
        lastPosition = object->Position();
    // The old ones move first, so newborns appear at their starting point with an age of 0.
    MoveParticles(step);
    const auto before = static_cast<float>(time - delay);
    time += step;
    if (const int births = CountBirths(before, static_cast<float>(time - delay)); births > 0)
        Emit(births);
    lastPosition = object->Position();
}

void ParticleSystem::MoveParticles(float seconds)
{
    if (particles.empty())
        return;

    // The exponential makes the loss independent of the frame rate: two steps of 0.1 s keep as
    // much speed as one of 0.2 s.
    const float kept = drag == 0 ? 1 : std::exp(-drag * seconds);
    // Local particles are turned with the object when viewed, so the world's down is first turned
    // back into its space.
    const Vec3 down = local && gravity != 0 ? Inverse(object->Rotation()) * -Axis::up : -Axis::up;
    const Vec3 pull = down * (gravity * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + pull;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (swirl != 0) {
        const Quat turn = AngleAxis(swirl * seconds, local ? Axis::up : object->Up());
        const Vec3 pivot = local ? Vec3{} : object->Position();
        for (Particle& particle : particles) {
            particle.position = pivot + turn * (particle.position - pivot);
            particle.velocity = turn * particle.velocity;
        }
    }
}

// Both times count from the end of the delay and may be negative. In a loop with rounds of 1 s, a
// step from 0.9 to 1.2 goes from 1 round begun to 2 and so earns one burst.
int ParticleSystem::CountBirths(float from, float to)
{
    const float round = std::max(duration, shortestRound);
    const auto roundsBegun = [&](float at) { return at <= 0 ? 0 : loop ? std::ceil(at / round) : 1; };
    const auto secondsEmitting = [&](float at) { return std::max(0.0f, loop ? at : std::min(at, round)); };

    // At a rate of 30, a step of 0.05 s earns 1.5 particles: one is born now and the half is
    // carried over. Without a loop, the time past the end of the round earns nothing.
    owed += rate * (secondsEmitting(to) - secondsEmitting(from));
    const float steady = std::floor(owed);
    owed -= steady;
    const float births = steady + static_cast<float>(burst) * (roundsBegun(to) - roundsBegun(from));
    // Births beyond the room left are dropped, not owed.
    return static_cast<int>(std::clamp(births, 0.0f, static_cast<float>(maxParticles - std::ssize(particles))));
}

void ParticleSystem::Emit(int count)
{
    const Mat4 matrix = local ? Mat4{1} : object->Matrix();
    const float sizeFactor = local ? 1 : SizeFactor(*object);

    // A steady stream is spread over the way since the last step, so that a fast shot leaves no clumps.
    const Vec3 wayBack = local || burst > 0 ? Vec3{} : lastPosition - object->Position();
    for (int i = 0; i < count; ++i) {
        const Ray start = PickStart();
        // Of 4 births, the lags are 0, a quarter, a half and three quarters of the way back.
        const Vec3 lag = wayBack * (static_cast<float>(i) / static_cast<float>(count));
        particles.push_back({.position = Vec3{matrix * Vec4{start.origin, 1}} + lag,
                             .velocity = matrix * Vec4{start.direction * Pick(speed), 0},
                             .life = Pick(life),
                             .size = Pick(size) * sizeFactor,
                             .angle = spin == Vec2{} ? 0 : random.Float(0, fullTurn),
                             .spin = Pick(spin)});
    }
}

Ray ParticleSystem::PickStart()
{
    const auto onDisc = [&] {
        const Vec2 point = random.InCircle() * radius;
        return Vec3{point.x, 0, point.y};
    };

    switch (shape) {
    case EmitterShape::Point:
    case EmitterShape::Sphere: {
        const Vec3 point = random.InSphere();
        return {shape == EmitterShape::Sphere ? point * radius : Vec3{}, Normalized(point)};
    }
    case EmitterShape::Cone: {
        // The length of `tilt` is the angle away from the axis, and its direction says to which
        // side. The vector is built around z and then turned towards `direction`.
        const Vec2 tilt = random.InCircle() * glm::radians(angle);
        const float away = glm::length(tilt);
        return {onDisc(), LookRotation(direction) * Vec3{Normalized(tilt) * std::sin(away), std::cos(away)}};
    }
    case EmitterShape::Ring: {
        const Vec3 outward = Heading(random.Float(-fullTurn / 2, fullTurn / 2));
        return {outward * radius, outward};
    }
    case EmitterShape::Disc:
        return {onDisc(), Normalized(direction)};
    case EmitterShape::Box:
        // `box` holds whole edge lengths: an edge of 2 gives places from -1 to 1.
        return {Vec3{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)} * box * 0.5f,
                Normalized(direction)};
    }
    return {};
}
