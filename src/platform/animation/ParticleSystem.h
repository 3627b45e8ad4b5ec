#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Random.h"

#include <span>

enum class ParticleLook {
    Glow,   ///< A soft round spot that faces the camera.
    Square, ///< A hard square that faces the camera, turned by its angle.
    Spark,  ///< A streak along its velocity.
    Ring,   ///< A ring that lies flat on the ground.
};

constexpr std::string_view EnumNames(ParticleLook)
{
    return "Glow, Square, Spark, Ring";
}

/// Where particles are born, and which way they set off.
enum class EmitterShape {
    Point,  ///< At the origin, in any direction.
    Sphere, ///< Within `radius`, outward.
    Cone,   ///< On a level disc of `radius`, up to `angle` away from `direction`.
    Ring,   ///< On a level circle of `radius`, outward.
    Disc,   ///< On a level disc of `radius`, along `direction`.
    Box,    ///< Within `box`, along `direction`.
};

constexpr std::string_view EnumNames(EmitterShape)
{
    return "Point, Sphere, Cone, Ring, Disc, Box";
}

/// A particle as it is to be drawn, in the world.
struct ParticleView {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size = 0;  ///< From edge to edge.
    float angle = 0; ///< In degrees.
};

/// Emits and moves sparks, smoke and flames. It starts afresh whenever it is switched on. A pair of numbers is a range
/// from which each particle draws its own.
class ParticleSystem final : public Component {
public:
    // When
    float rate = 0;     ///< Particles a second.
    int burst = 0;      ///< Particles at once, at the start of each round.
    float duration = 1; ///< Seconds of one round.
    float delay = 0;    ///< Seconds before the first round.
    bool loop = false;
    float simulationSpeed = 1; ///< 0 freezes the particles.

    // Where
    EmitterShape shape = EmitterShape::Point;
    float radius = 0;
    float angle = 25;
    Vec3 box{1};
    Vec3 direction = Axis::up;
    bool local = false; ///< The particles move with the object instead of staying behind.

    // How they move
    Vec2 life{1};
    Vec2 speed;
    Vec2 spin;         ///< Degrees a second.
    float gravity = 0; ///< Below 0 they rise.
    float drag = 0;    ///< How fast they lose their speed, per second.
    float swirl = 0;   ///< Degrees a second around the object's up axis.

    // How they look
    ParticleLook look = ParticleLook::Glow;
    bool additive = true;
    float stretch = 0.05f; ///< A spark is longer than its size by the way it covers in this many seconds.
    Vec2 size{0.3f};
    std::vector<float> sizes;  ///< Factors on the size, spread evenly over the life.
    std::vector<Color> colors; ///< Spread evenly over the life. A single one fades out.

    DATA_FIELDS(rate, burst, duration, delay, loop, simulationSpeed, shape, radius, angle, box, direction, local, life,
                speed, spin, gravity, drag, swirl, look, additive, stretch, size, sizes, colors)

    /// Those that are running, in the order of their creation.
    static std::span<ParticleSystem* const> Running();

    size_t Count() const { return particles.size(); }

    /// Works out how one particle looks now. Nothing else does, so a game that is not drawn never pays for it.
    ParticleView View(size_t index) const;

    void Advance(float seconds);

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float life = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void MoveParticles(float seconds);
    int CountBirths(float from, float to);
    void Emit(int count);
    Ray PickStart();
    float Pick(const Vec2& range) { return random.Float(range.x, range.y); }

    std::vector<Particle> particles;
    RandomStream random{0};
    double time = 0;
    float owed = 0;    ///< The part of a particle that the rate has earned but not yet emitted.
    Vec3 lastPosition; ///< Where the object was at the last step.
};
