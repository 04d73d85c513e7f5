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
        Color min, max;
    };

    static void Describe(TypeInfo<ParticleEmitter>& type);

    /// Resumes after a pause, and otherwise starts emitting from the beginning unless it is emitting already.
    void Play(bool withChildren = true);
    /// Ends the emission; live particles run out their time.
    void Stop(bool withChildren = true);
    /// Freezes the emission and the particles.
    void Pause(bool withChildren = true);

    /// Started, and since then neither stopped, paused nor left without particles live or to come.
    bool IsPlaying() const { return state == State::Playing; }
    bool IsStopped() const { return state == State::Stopped; }
    /// Whether particles are live or still to come.
    bool IsAlive(bool withChildren = true) const;

    /// Whether it plays each time it is enabled. An emitter directly under another does as that one does.
    void SetPlayOnWake(bool value) { playOnWake = value; }

    ColorRange StartColor() const { return {startColor, startColor2}; }
    void SetStartColor(ColorRange range);

    bool MayBeSeen(const View&) const override { return !particles.empty(); }
    void Draw(DrawList& list, const View& view) override;

private:
    enum class State { Stopped, Playing, Paused };

    struct Particle {
        Vec2 position, velocity;
        Color color;
        std::size_t sprite = 0;
        float age = 0, lifetime = 0, size = 0, angle = 0, spin = 0, phase = 0, scale = 1;
    };

    void OnLoaded() override;
    void OnWake() override;
    void OnShown() override;
    void OnHidden() override;
    void OnLateFrame() override;

    void ForEachEmitter(bool withChildren, FunctionRef<void(ParticleEmitter&)> visit);
    void Begin();
    void Advance(float seconds);
    void MoveParticles(float seconds);
    void Emit(int count);
    float BirthScale() const;

    /// Each particle shows one of these.
    std::vector<Ref<Sprite>> sprites;
    bool playOnWake = true;
    bool looping = false;
    /// Starts as if it had been running for a while.
    bool warmStart = false;
    float delay = 0, duration = 0;
    /// Particles at the start, each second, and for each unit the object moves.
    int burst = 0;
    float rate = 0, ratePerUnit = 0;
    int maxParticles = 64;

    /// Particles are born in this box of the object's space, then `radius` out along their heading.
    Vec2 box{0, 0}, radius{0, 0};
    /// Headings fill `spread` degrees about `direction` (90 is up).
    float direction = 90, spread = 360;
    Vec2 lifetime{1, 1}, speed{0, 0}, size{1, 1}, angle{0, 0}, spin{0, 0};
    Color startColor, startColor2;

    Vec2 gravity{0, 0};
    /// The share of speed lost each second, compounded; 3 halts a burst in about a second.
    float drag = 0;
    /// How far a particle sways from side to side, like a bubble.
    float wobble = 0;
    /// Turns a particle over and over, like confetti.
    bool flutter = false;
    bool faceHeading = false;
    /// Factors over a life of 0 to 1; 1 when left out.
    Curve sizeOverLife, alphaOverLife;

    /// Particles move with the object instead of staying where they were born.
    bool follow = false;
    /// When set, the other lengths suit a camera of this size and grow with the camera instead of the object.
    float viewSize = 0;

    State state = State::Stopped;
    bool emitting = false, burstDue = false, justBegun = false;
    float clock = 0, owed = 0;
    Vec3 lastPosition;
    std::vector<Particle> particles;
};
