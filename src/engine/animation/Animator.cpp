/*
 * Plays an `AnimationGraph` on an object: each layer has a playhead that moves through its states,
 * poses the bound fields and calls the events it passes. `Prepare` fills the parameters, bindings
 * and playheads in the graph's own order, so an index from the graph fits them directly. Once a
 * frame `AdvanceAll` takes the enabled animators through `Advance`, where a layer first looks for
 * a transition, then moves its time, writes its pose, calls its events and last follows on to the
 * next state. Every change of state goes through `Enter`, which an event may cause in the middle
 * of an advance.
 */
#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/AnimationName.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/View.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"

/// Where one layer stands.
struct Animator::Playhead {
    // -1 when the layer has nothing to play. It still looks for transitions then.
    int state = -1;
    // Seconds into the state, not a share of its length.
    float time = 0;
    float blendLeft = 0;
    bool fresh = false;  ///< Entered, and not advanced yet.
    unsigned visit = 0;  ///< Counts entries, so that a switch made by an event can be told.
    // Stays set while a change waits to be written because no camera could see the object.
    bool poseIsDue = false;
};

// What a target of the graph turned out to be on this object. The first three kinds use the
// setters of `SceneObject`; `Field` goes through the type table.
struct Animator::Binding {
    enum class Kind { Position, Angles, Scale, Field };

    // Empty when an optional target was not found.
    Ref<Object> target;
    Kind kind = Kind::Field;
};

namespace {

ActiveList<Animator> enabledAnimators;

// Those enabled since their turn in this frame would have come.
ActiveList<Animator> newcomers;

// Tells whose event it was when an argument cannot be read. It holds only a reference, so it must
// not outlive the animator.
class EventArgument final : public ReadContext {
public:
    explicit EventArgument(const Object& animator) : animator(animator) {}
    std::string Where() const override { return "An animation event of " + animator.ToString(); }

private:
    const Object& animator;
};

float Blended(float present, float wanted, float weight) {
    // At full weight the wanted value is returned as it is, so a finished blend leaves no rounding
    // behind.
    return weight < 1 ? Mix(present, wanted, weight) : wanted;
}

// Channels without a curve keep the number they came with, so a track for x alone leaves y and z
// as they are.
Vec3 Driven(Vec3 value, const AnimationTrack& track, float time, float weight) {
    for (const auto& [index, curve] : track.channels) {
        float& number = index == 0 ? value.x : (index == 1 ? value.y : value.z);
        number = Blended(number, curve(time), weight);
    }
    return value;
}

}  // namespace

void Animator::Describe(TypeInfo<Animator>& type) {
    type.Field("graph", &Animator::graph);
    type.Field("speed", &Animator::speed);
    type.Field("randomStart", &Animator::randomStart);
    type.Field("reach", &Animator::reach);
    // Being methods of the type, these can also be called by an animation's own events, which look
    // for methods on all components of the object, this one included.
    type.Method("Play", [](Animator& self, const AnimationName& state) { self.Play(state); });
    type.Method("Restart", [](Animator& self, const AnimationName& state) { self.Restart(state); });
    type.Method("SetTrigger", [](Animator& self, const AnimationName& name) { self.SetTrigger(name); });
}

// Defined here because the lists of `Playhead` and `Binding` need both types complete.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnLoaded() {
    if (!graph) throw Error("the Animator needs a \"graph\"");
    for (const AnimationTarget& target : graph->Targets()) {
        // Missing targets are reported on loading, unless the track marked them with '?'.
        if (Bind(target).target || target.optional) continue;
        throw Error("animation {} finds no {} at \"{}\"", graph->ResourcePath(), target.type->Name(), target.path);
    }
    for (const AnimationLayer& layer : graph->Layers()) {
        for (const AnimationState& state : layer.states) {
            for (const AnimationEvent& event : state.events) {
                const auto receives = [&](const auto& component) {
                    return BindEvent(event, *component).method != nullptr;
                };
                // One component with the method is enough, though `CallEvents` later calls every
                // one that has it.
                if (std::ranges::any_of(Owner().Components(), receives)) continue;
                throw Error("animation {} calls {}, which no component here has", graph->ResourcePath(), event.method);
            }
        }
    }
}

void Animator::OnEnable() {
    Prepare();
    enabledAnimators.Add(*this, slot);
    newcomers.Add(*this, newcomerSlot);
}

void Animator::OnDisable() {
    enabledAnimators.Remove(slot);
    newcomers.Remove(newcomerSlot);
    for (int layer = 0; layer < std::ssize(playheads); ++layer) {
        // Goes back to the entry state now, so the next enabling starts from there. Entering also
        // raises `visit`, which stops an advance that is under way when an event disables the
        // animator.
        Enter(layer, graph->Layers()[layer].entry, randomStart ? Random::Fraction() : 0, 0);
    }
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // Only triggers are cleared; other parameters keep their values while disabled.
        if (graph->Parameters()[i].isTrigger) parameters[i] = 0;
    }
}

// Not left to a hook, because others may give orders before this component's hooks have had their turn.
void Animator::Prepare() {
    // Filled playheads mark the work as done, so a later call from `OnEnable` does not undo a
    // state or parameter set earlier.
    if (!playheads.empty() || !graph) return;
    for (const AnimationGraph::Parameter& parameter : graph->Parameters()) parameters.push_back(parameter.initial);
    for (const AnimationTarget& target : graph->Targets()) bindings.push_back(Bind(target));
    playheads.resize(graph->Layers().size());
    for (int layer = 0; layer < std::ssize(playheads); ++layer) {
        Enter(layer, graph->Layers()[layer].entry, randomStart ? Random::Fraction() : 0, 0);
    }
}

Animator::Binding Animator::Bind(const AnimationTarget& target) const {
    SceneObject* object = Owner().FindChild(target.path);
    if (!object) return {};
    if (target.type == &TypeOf<SceneObject>()) {
        const std::string_view name = target.field->name;
        using enum Binding::Kind;
        return {object,
                name == "position" ? Position : (name == "angles" ? Angles : (name == "scale" ? Scale : Field))};
    }
    for (const auto& component : object->Components()) {
        // The first component that matches is taken, in the order the object holds them.
        if (component->OwnType().Is(target.type->Id())) return {component.get()};
    }
    return {};
}

BoundCall Animator::BindEvent(const AnimationEvent& event, const Component& receiver) const {
    const Type& type = receiver.OwnType();
    if (!event.argument) return {type.FindMethod(event.method), nullptr};
    // Most components will not have the method, so that is settled before the argument is read.
    if (!type.HasMethod(event.method)) return {};
    const EventArgument context(*this);
    const JsonReader argument(*event.argument, context);
    return type.Bind(event.method, &argument, argument);
}

/// The layer and the index of a state; -1 for both when there is none.
std::pair<int, int> Animator::Locate(std::string_view state) const {
    for (int layer = 0; graph && layer < std::ssize(graph->Layers()); ++layer) {
        // A name that several layers use belongs to the first of them.
        if (const int index = graph->Layers()[layer].FindState(state); index >= 0) return {layer, index};
    }
    return {-1, -1};
}

void Animator::CheckGraph(std::span<const std::string_view> graphs, std::string_view name) {
    if (graphs.empty() || !graph) return;
    // A list is recognised by its address, so repeated orders from the same list skip the search.
    // A mismatch is not remembered and is logged each time.
    if (graphs.data() == checkedGraphs && graph == checkedGraph) return;
    if (std::ranges::find(graphs, graph->ResourcePath()) != graphs.end()) {
        checkedGraphs = graphs.data();
        checkedGraph = graph;
        return;
    }
    Log::Error(*this, "'{}' is listed for the animation {}, not for {}", name, fmt::join(graphs, ", "),
               graph->ResourcePath());
}

void Animator::Play(State state) {
    // Playing the present state again leaves its time alone, where `Restart` sets it back.
    if (!IsPlaying(state)) Restart(state);
}

void Animator::Restart(State state, float normalisedTime) {
    Prepare();
    CheckGraph(state.Graphs(), state.Text());
    const auto [layer, index] = Locate(state.Text());
    if (layer < 0) return Log::Error(*this, "There is no animation state '{}'", state.Text());
    Enter(layer, index, normalisedTime, 0);
}

bool Animator::IsPlaying(State state) const {
    const auto [layer, index] = Locate(state.Text());
    // Before `Prepare` nothing counts as playing, so `Play` goes on to `Restart`, which prepares.
    return layer >= 0 && !playheads.empty() && playheads[layer].state == index;
}

bool Animator::HasState(State state) const {
    return Locate(state.Text()).first >= 0;
}

bool Animator::HasParameter(Parameter name) const {
    return graph && graph->FindParameter(name.Text()) >= 0;
}

void Animator::SetFloat(Parameter name, float value) {
    Prepare();
    CheckGraph(name.Graphs(), name.Text());
    const int index = graph ? graph->FindParameter(name.Text()) : -1;
    if (index < 0) return Log::Error(*this, "There is no animation parameter '{}'", name.Text());
    parameters[index] = value;
}

void Animator::Enter(int layer, int state, float normalisedTime, float blend) {
    const float length = state < 0 ? 0 : graph->Layers()[layer].states[state].length;
    // Raising `visit` even when the state stays the same lets an advance under way notice a
    // restart. Halfway into a state of 3 seconds, the time becomes 1.5.
    playheads[layer] = {state, normalisedTime * length, blend, true, playheads[layer].visit + 1};
}

void Animator::AdvanceAll() {
    const auto advanceBy = [](float time) {
        return [time](Animator& animator) {
            // Taken off the list before it advances, so the second pass below leaves it out unless
            // it is enabled anew.
            newcomers.Remove(animator.newcomerSlot);
            Log::Guard(&animator, [&] { animator.Advance(time); });
        };
    };
    enabledAnimators.ForEach(advanceBy(Clock::FrameTime()));

    // What an animation has just switched on takes its first pose before it is drawn.
    newcomers.ForEach(advanceBy(0));
}

void Animator::Advance(float frameTime) {
    const bool seen = MayBeSeen();
    bool posed = false;
    // An event may disable this animator, and then the layers that are left must not run.
    for (int layer = 0; layer < std::ssize(playheads) && slot.IsListed(); ++layer) {
        TakeTransition(layer);
        // The layers below have already written by now, so `posed` tells this one whether it must
        // write over them again.
        if (playheads[layer].state >= 0) posed |= AdvanceLayer(layer, frameTime * speed, seen, posed);
    }
}

bool Animator::MayBeSeen() const {
    // A reach of 0 turns the test off, and the animator always poses.
    if (reach == 0) return true;
    return std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
        return camera->CullingMask().Contains(Owner().OwnLayer()) &&
               camera->GetView().Sees(Owner().WorldMatrix(), {}, {reach, reach, 0});
    });
}

void Animator::TakeTransition(int layer) {
    const int present = playheads[layer].state;
    for (const AnimationTransition& transition : graph->Layers()[layer].transitions) {
        // A transition without "from" passes even when the layer has no state. The first one in
        // the list whose conditions hold is taken.
        if (transition.from >= 0 && transition.from != present) continue;
        const auto holds = [&](const auto& test) {
            return parameters[test.parameter] >= test.min && parameters[test.parameter] <= test.max;
        };
        if (!std::ranges::all_of(transition.conditions, holds)) continue;

        bool triggered = false;
        for (const auto& test : transition.conditions) {
            if (!graph->Parameters()[test.parameter].isTrigger) continue;
            // A trigger is used up by the transition that takes it. Until then it stays set, and
            // layers later in this frame find it at 0.
            parameters[test.parameter] = 0;
            triggered = true;
        }

        // Only a trigger starts a state over; a condition that simply goes on holding leaves it alone.
        if (triggered || transition.to != present) return Enter(layer, transition.to, 0, transition.blend);
    }
}

/// Answers whether it wrote any field. A layer at rest writes nothing, unless one below it has (`mustPose`).
bool Animator::AdvanceLayer(int layer, float step, bool seen, bool mustPose) {
    Playhead& playhead = playheads[layer];
    const AnimationState& state = graph->Layers()[layer].states[playhead.state];
    const unsigned visit = playhead.visit;
    const bool fresh = std::exchange(playhead.fresh, false);
    const float from = playhead.time;

    float to = from + step * state.speed;
    if (state.timeParameter >= 0) to = Clamp01(parameters[state.timeParameter]) * state.length;
    // A state that follows a parameter is never wrapped, so a parameter of 1 shows the end of the
    // clip and not its start.
    const bool wrapped = state.loop && state.timeParameter < 0 && !(to >= 0 && to < state.length);
    // With a length of 2, going from 1.9 to 2.2 leaves a loop at 0.2, while any other state stops
    // at 2.
    playhead.time = wrapped ? Repeat(to, state.length) : std::clamp(to, 0.0f, state.length);

    playhead.poseIsDue |= fresh || mustPose || playhead.time != from || playhead.blendLeft > 0;
    // The flag is cleared only when the pose is written. Out of view, time and events go on, and
    // the pending pose follows once the object is seen.
    const bool posing = seen && std::exchange(playhead.poseIsDue, false);
    if (posing) {
        // Each step covers its share of what is left, starting from the field's present value.
        // With 0.3 seconds to blend and steps of 0.1, the weights are 1/3, 1/2 and 1, which brings
        // the field evenly to the new pose.
        const float weight = playhead.blendLeft > step ? step / playhead.blendLeft : 1;
        playhead.blendLeft = std::max(playhead.blendLeft - step, 0.0f);
        Pose(state, playhead.time, weight);
    }

    if (!state.events.empty() && playhead.visit == visit) {
        constexpr float kJustBefore = 0.0001f;
        // The start of the span is excluded, so a freshly entered state begins just before its
        // time; otherwise an event at 0 would be missed. In the wrapped example above, this call
        // covers 1.9 to 2 and the next one 0 to 0.2.
        CallEvents(layer, state, fresh ? from - kJustBefore : from, wrapped ? state.length : playhead.time);
        if (wrapped && playhead.visit == visit) CallEvents(layer, state, -kJustBefore, playhead.time);
    }
    // Uses the time before clamping or wrapping, so a loop with a "next" leaves at the end of its
    // first round. If an event has already switched the state, that switch stands.
    if (state.next >= 0 && to >= state.length && playhead.visit == visit) Enter(layer, state.next, 0, state.blend);
    return posing;
}

void Animator::Pose(const AnimationState& state, float time, float weight) {
    for (const AnimationTrack& track : state.tracks) {
        const Binding& binding = bindings[track.target];
        Object* target = binding.target.Get();
        // The target may be an optional one that was not found, or an object that is gone by now.
        if (!target) continue;

        if (binding.kind == Binding::Kind::Field) {
            const FieldEntry& field = *graph->Targets()[track.target].field;
            // All channels change within one `Modify`, so the field is written once for the track.
            field.Modify(target, [&](void* value) {
                for (const auto& [index, curve] : track.channels) {
                    field.ops.setChannel(value, index,
                                         Blended(field.ops.getChannel(value, index), curve(time), weight));
                }
            });
            continue;
        }

        // Most tracks move objects, and those are worth a way round the type table.
        auto& object = static_cast<SceneObject&>(*target);
        if (binding.kind == Binding::Kind::Position) {
            object.SetLocalPosition(Driven(object.LocalPosition(), track, time, weight));
        } else if (binding.kind == Binding::Kind::Angles) {
            object.SetLocalAngles(Driven(object.LocalAngles(), track, time, weight));
        } else {
            object.SetLocalScale(Driven(object.LocalScale(), track, time, weight));
        }
    }
}

/// Calls the events after `from` and up to `to`, for as long as the layer stays in this state.
void Animator::CallEvents(int layer, const AnimationState& state, float from, float to) {
    const unsigned visit = playheads[layer].visit;
    for (const AnimationEvent& event : state.events) {
        // Excluding `from` and including `to` makes neighbouring steps meet without overlap: an
        // event at 0.5 is called by the step from 0.4 to 0.5 and not by the one from 0.5 to 0.6.
        if (event.time <= from || event.time > to || playheads[layer].visit != visit) continue;
        // Counts by index and asks for the size each time, because a called method may change the
        // list of components.
        for (std::size_t i = 0; i < Owner().Components().size(); ++i) {
            Component& receiver = *Owner().Components()[i];
            if (const BoundCall call = BindEvent(event, receiver); call.method)
                Log::Guard(&receiver, [&] { call(receiver); });
        }
    }
}
