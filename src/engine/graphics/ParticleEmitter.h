#pragma once

#include <vector>

#include "engine/graphics/Drawable.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

class Sprite;

/// Throws out short-lived sprites. A `Vec2` setting named as one quantity is the range it is drawn from.
class ParticleEmitter : public Drawable {
public:
    /// A particle starts with a random blend of the two.
    struct ColorRange {
        Color min{1, 1, 1, 1}, max{1, 1, 1, 1};
    };

    static void Describe(TypeInfo<ParticleEmitter>& type);

    /// Resumes after a pause, and otherwise starts emitting from the beginning unless it is emitting already.
    void Play(bool withChildren = true);
    /// Ends the emission; live particles run out their time.
    void Stop(bool withChildren = true);
    /// Freezes the emission and the particles.
    void Pause(bool withChildren = true);
    /// Removes the live particles.
    void Clear(bool withChildren = true);

    /// Started, and neither stopped, paused nor run out.
    bool IsPlaying() const { return state == State::Playing; }
    bool IsStopped() const { return state == State::Stopped; }
    /// Whether particles are live or still to come.
    bool IsAlive(bool withChildren = true) const;
    std::size_t ParticleCount() const { return particles.size(); }

    /// Whether it plays each time it is enabled.
    bool PlayOnWake() const { return playOnWake; }
    void SetPlayOnWake(bool value) { playOnWake = value; }

    ColorRange StartColor() const { return {startColor, startColor2}; }
    void SetStartColor(ColorRange range);

    void Draw(DrawList& list, const View& view) override;

private:
    enum class State { Stopped, Playing, Paused };

    struct Particle {
        Vec2 position, velocity;
        Color color;
        const Sprite* sprite;
        float age, lifetime, size, angle, spin, phase, scale;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    bool IsEmitting() const;
    void Begin();
    void Advance(float seconds);
    void Emit(int count);
    float BirthScale() const;

    /// Each particle shows one of these.
    std::vector<const Sprite*> sprites;
    bool playOnWake = true;
    bool looping = false;
    /// Starts as if it had been running for a while.
    bool prewarm = false;
    float delay = 0, duration = 0;
    /// Particles at the start, each second, and for each unit the object moves.
    int burst = 0;
    float rate = 0, ratePerUnit = 0;
    int maxParticles = 64;

    /// Particles are born in this box, then `radius` out along their heading.
    Vec2 box{0, 0}, radius{0, 0};
    /// Headings fill `spread` degrees about `direction` (90 is up).
    float direction = 90, spread = 360;
    Vec2 lifetime{1, 1}, speed{0, 0}, size{1, 1}, angle{0, 0}, spin{0, 0};
    Color startColor{1, 1, 1, 1}, startColor2{1, 1, 1, 1};

    Vec2 gravity{0, 0};
    /// The share of speed lost each second, compounded; 3 halts a burst in about a second.
    float drag = 0;
    /// How far a particle sways from side to side, like a bubble.
    float wobble = 0;
    /// Turns a particle over and over, like confetti.
    bool flutter = false;
    bool faceHeading = false;
    /// Over a life of 0 to 1.
    Curve sizeOverLife{1}, alphaOverLife{1};

    /// Particles move with the object instead of staying where they were born.
    bool follow = false;
    /// When set, the lengths above suit a camera of this size and grow with the camera instead of the object.
    float viewSize = 0;

    State state = State::Stopped;
    bool burstDue = false;
    float clock = 0, owed = 0;
    Vec3 lastPosition;
    std::vector<Particle> particles;
};
