/*
 * Simulates sprite particles on the processor and draws each as a quad. Playing marks an emitter
 * as just begun; the late frame step then takes its starting position, warms it up if asked, and
 * advances it by the frame's time. Advancing moves the living particles first and then works out
 * how many to add from time, distance travelled and bursts. Being alive covers both emitting and
 * having particles left, so an effect runs on after its emission ends. Play, stop and pause can
 * reach the emitters below as well.
 */
#include "engine/graphics/ParticleEmitter.h"

#include "engine/base/Error.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"

namespace {

/// Radians a second.
constexpr float kWobblePace = 5, kFlutterPace = 9;

// A range with equal ends uses up no random number.
float RandomIn(Vec2 range) {
    return range.x == range.y ? range.x : Random::Range(range.x, range.y);
}

float FactorAt(const Curve& curve, float life) {
    return curve.IsEmpty() ? 1 : curve(life);
}

/// The nearest emitters below an object, each of which answers for those below itself.
bool AnyAliveBelow(const SceneObject& object) {
    return std::ranges::any_of(object.Children(), [](const SceneObject* child) {
        const ParticleEmitter* emitter = child->Find<ParticleEmitter>();
        return emitter ? emitter->IsAlive() : AnyAliveBelow(*child);
    });
}

}  // namespace

void ParticleEmitter::Describe(TypeInfo<ParticleEmitter>& type) {
    type.Extends<Drawable>();
    type.Field("sprites", &ParticleEmitter::sprites);
    type.Field("playOnWake", &ParticleEmitter::playOnWake);
    type.Field("looping", &ParticleEmitter::looping);
    type.Field("warmStart", &ParticleEmitter::warmStart);
    type.Field("delay", &ParticleEmitter::delay);
    type.Field("duration", &ParticleEmitter::duration);
    type.Field("burst", &ParticleEmitter::burst);
    type.Field("rate", &ParticleEmitter::rate);
    type.Field("ratePerUnit", &ParticleEmitter::ratePerUnit);
    type.Field("maxParticles", &ParticleEmitter::maxParticles);
    type.Field("box", &ParticleEmitter::box);
    type.Field("radius", &ParticleEmitter::radius);
    type.Field("direction", &ParticleEmitter::direction);
    type.Field("spread", &ParticleEmitter::spread);
    type.Field("lifetime", &ParticleEmitter::lifetime);
    type.Field("speed", &ParticleEmitter::speed);
    type.Field("size", &ParticleEmitter::size);
    type.Field("angle", &ParticleEmitter::angle);
    type.Field("spin", &ParticleEmitter::spin);
    type.Field("startColor", &ParticleEmitter::startColor);
    type.Field("startColor2", &ParticleEmitter::startColor2);
    type.Field("gravity", &ParticleEmitter::gravity);
    type.Field("drag", &ParticleEmitter::drag);
    type.Field("wobble", &ParticleEmitter::wobble);
    type.Field("flutter", &ParticleEmitter::flutter);
    type.Field("faceHeading", &ParticleEmitter::faceHeading);
    type.Field("sizeOverLife", &ParticleEmitter::sizeOverLife);
    type.Field("alphaOverLife", &ParticleEmitter::alphaOverLife);
    type.Field("follow", &ParticleEmitter::follow);
    type.Field("viewSize", &ParticleEmitter::viewSize);
    type.Method("Play", [](ParticleEmitter& self) { self.Play(); });
    type.Method("Stop", [](ParticleEmitter& self) { self.Stop(); });
}

void ParticleEmitter::Play(bool withChildren) {
    ForEachEmitter(withChildren, [](ParticleEmitter& emitter) {
        if (!emitter.IsActiveAndEnabled()) return;
        // A paused emitter resumes where it was, and one still emitting is not restarted. One that
        // has finished emitting begins again, even while its old particles live.
        if (emitter.state != State::Paused && !emitter.emitting) emitter.Begin();
        emitter.state = State::Playing;
    });
}

void ParticleEmitter::Stop(bool withChildren) {
    ForEachEmitter(withChildren, [](ParticleEmitter& emitter) {
        // Ends births alone: the late frame step goes on moving the particles that are left,
        // including those of an emitter that was paused.
        emitter.state = State::Stopped;
        emitter.emitting = false;
    });
}

void ParticleEmitter::Pause(bool withChildren) {
    ForEachEmitter(withChildren, [](ParticleEmitter& emitter) {
        // An emitter with nothing going on keeps its state; were it paused, the next Play would
        // resume it instead of beginning.
        if (emitter.IsAlive(false)) emitter.state = State::Paused;
    });
}

bool ParticleEmitter::IsAlive(bool withChildren) const {
    return emitting || !particles.empty() || (withChildren && AnyAliveBelow(Owner()));
}

void ParticleEmitter::SetStartColor(ColorRange range) {
    startColor = range.min;
    startColor2 = range.max;
}

void ParticleEmitter::OnLoaded() {
    // Drawing a particle needs a sprite to index, so an empty list is refused at loading.
    if (sprites.empty() || maxParticles < 1) throw Error("an emitter needs sprites and room for a particle");
}

void ParticleEmitter::OnWake() {
    // Emit never goes beyond this number, so births need not reallocate.
    particles.reserve(std::size_t(maxParticles));
}

// The topmost emitter in an unbroken chain of parents decides for the whole chain; a parent
// without an emitter ends the search. Each emitter starts just itself, as the others get this call
// on their own.
void ParticleEmitter::OnShown() {
    const ParticleEmitter* top = this;
    while (const SceneObject* parent = top->Owner().Parent()) {
        const ParticleEmitter* above = parent->Find<ParticleEmitter>();
        if (!above) break;
        top = above;
    }
    if (top->playOnWake) Play(false);
}

void ParticleEmitter::OnHidden() {
    Stop(false);
    // Otherwise old particles would reappear when the object is shown again.
    particles.clear();
}

void ParticleEmitter::OnLateFrame() {
    if (state == State::Paused || !IsAlive(false)) return;
    if (std::exchange(justBegun, false)) {
        // Whoever plays an effect may still be placing it, so its starting point is taken only now.
        lastPosition = Owner().Position();
        constexpr float kStep = 0.1f;
        // Runs through the longest lifetime in steps of 0.1 seconds: a lifetime of up to 0.25
        // takes three. A delay uses up part of this time.
        for (float warmed = 0; warmStart && warmed < lifetime.y; warmed += kStep) Advance(kStep);
    }
    Advance(Clock::FrameTime());
    if (!IsAlive(false)) state = State::Stopped;
}

void ParticleEmitter::ForEachEmitter(bool withChildren, FunctionRef<void(ParticleEmitter&)> visit) {
    if (!withChildren) return visit(*this);
    Owner().ForEachBelow([&](SceneObject& object) {
        // For its own object it visits itself, whichever emitter a search there would find.
        if (ParticleEmitter* emitter = &object == &Owner() ? this : object.Find<ParticleEmitter>()) visit(*emitter);
    });
}

void ParticleEmitter::Begin() {
    emitting = burstDue = justBegun = true;
    // Time below 0 is the delay; nothing is born until the clock reaches 0.
    clock = -delay;
    owed = 0;
}

void ParticleEmitter::Advance(float seconds) {
    // Moving comes before births, so new particles are first seen at age 0 where they were born.
    MoveParticles(seconds);
    // The position is updated even during the delay, so that movement is not charged later.
    const float travelled = (Owner().Position() - std::exchange(lastPosition, Owner().Position())).Length();
    clock += seconds;
    if (!emitting || clock < 0) return;

    owed += rate * seconds;
    // Distance counts in units of the birth scale and at most one a step, so a sudden jump adds no
    // more than `ratePerUnit`.
    if (ratePerUnit > 0) owed += ratePerUnit * std::min(Ratio(travelled, BirthScale()), 1.0f);
    // The fraction is carried over: at 30 a second and steps of 0.02, the first step owes 0.6 and
    // emits none, the second owes 1.2, emits one and keeps 0.2.
    const int due = int(owed);
    owed -= float(due);
    Emit(due + (std::exchange(burstDue, false) ? burst : 0));

    // A loop restarts the clock at 0, so the delay is not repeated. With a duration of 0 this is
    // reached at each step, and repeating the burst then would flood the effect.
    if (clock >= duration) {
        emitting = looping;
        burstDue = duration > 0;
        clock = 0;
    }
}

void ParticleEmitter::MoveParticles(float seconds) {
    // Exponential decay makes the drag come out the same however the time is divided into steps.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + gravity * (particle.scale * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::Emit(int count) {
    // With room for 50 and 48 alive, a request for 5 adds 2; the other 3 are dropped, not owed.
    count = std::min(count, maxParticles - int(particles.size()));
    if (count <= 0 || sprites.empty()) return;
    const Matrix& matrix = Owner().WorldMatrix();
    const float scale = BirthScale();
    for (int i = 0; i < count; ++i) {
        // One draw a statement, so that every compiler takes them in the same order.
        Particle& particle = particles.emplace_back();
        const Vec2 aim = Vec2(1, 0).Turned(direction + spread * RandomIn({-0.5f, 0.5f}));
        // Normalised so that the object's scale does not stretch the heading; speed and radius get
        // their scale separately.
        const Vec2 heading = matrix.Direction(Vec3(aim)).XY().Normalised();
        const Vec2 inBox{RandomIn({-box.x / 2, box.x / 2}), RandomIn({-box.y / 2, box.y / 2})};
        particle.position = matrix.Point(inBox) + heading * (RandomIn(radius) * scale);
        // Stored relative to the object, and Draw adds its position back: born at x 12 on an
        // object at 10, a particle holds 2 and shows at 17 once the object is at 15.
        if (follow) particle.position -= matrix.origin.XY();
        particle.velocity = heading * (RandomIn(speed) * scale);
        particle.color = Mix(startColor, startColor2, Random::Fraction());
        particle.sprite = std::size_t(Random::Range(0, int(sprites.size())));
        particle.lifetime = RandomIn(lifetime);
        particle.size = RandomIn(size) * scale;
        particle.angle = RandomIn(angle);
        particle.spin = RandomIn(spin);
        particle.phase = RandomIn({0, 2 * kPi});
        // Kept from birth, so gravity and wobble still match the particle's size if the scale
        // changes later.
        particle.scale = scale;
    }
}

// With a `viewSize` of 5 and a camera size of 10 the scale is 2, which keeps an effect's share of
// the view. Without either, the object's own scale is used.
float ParticleEmitter::BirthScale() const {
    const Camera* camera = viewSize > 0 ? Camera::Seeing(Owner().OwnLayer()) : nullptr;
    return camera ? camera->Size() / viewSize : Owner().WorldMatrix().up.Length();
}

void ParticleEmitter::Draw(DrawList& list, const View& view) {
    const Material& material = GetMaterial();
    const Vec3 origin = Owner().Position();
    for (const Particle& particle : particles) {
        const float life = Ratio(particle.age, particle.lifetime);
        const float width = particle.size * FactorAt(sizeOverLife, life);
        Vec3 centre(follow ? origin.XY() + particle.position : particle.position, origin.z);
        // Shifts the drawn place alone; the simulated position stays as it was.
        if (wobble != 0) centre.x += wobble * particle.scale * std::sin(particle.phase + particle.age * kWobblePace);
        if (!view.Sees(centre, {width, width})) continue;

        const Sprite& sprite = *sprites[particle.sprite];
        Vec2 facing = faceHeading ? particle.velocity.Normalised() : Vec2(1, 0);
        if (particle.angle != 0) facing = facing.Turned(particle.angle);
        const Vec2 right = facing * (width / 2 * view.PixelsPerUnitAt(origin.z));
        // A quarter turn from `right`, sized by the sprite's shape: bounds twice as wide as high
        // make it half as long.
        Vec2 up = Vec2(-right.y, right.x) * (sprite.bounds.height / sprite.bounds.width);
        // The cosine runs from 1 to -1, so the sprite flattens, turns upside down and comes back.
        if (flutter) up *= std::cos(particle.phase + particle.age * kFlutterPace);

        Color tint = particle.color * GetColor();
        tint.a *= FactorAt(alphaOverLife, life);
        const VertexColor shade = material.Shade(tint, view, origin.z);
        const Vec2 at = view.ToScreen(centre);
        const std::span<DrawVertex, 4> quad = list.AddQuad(sprite.texture, material.GetShading());
        quad[0] = {at - right - up, sprite.UvAt({0, 0}), shade};
        quad[1] = {at + right - up, sprite.UvAt({1, 0}), shade};
        quad[2] = {at + right + up, sprite.UvAt({1, 1}), shade};
        quad[3] = {at - right + up, sprite.UvAt({0, 1}), shade};
    }
}
