#pragma once

#include <string_view>
#include <vector>

#include "engine/base/NameList.h"
#include "engine/scene/Component.h"

class AnimationGraph;
struct AnimationEvent;
struct AnimationState;
struct AnimationTarget;
struct BoundCall;

/// Runs an `AnimationGraph` on its object and those below it.
///
/// Once disabled it starts over from the entry states. Parameters keep their values, except that triggers are
/// cleared. Naming a state or a parameter that the graph lacks logs an error, and so does a listed name played on a
/// graph that its list does not give.
class Animator final : public Component {
public:
    /// A value of a list of states or parameters, or an `AnimationName` from content.
    using State = NameOf<NameKind::AnimatorState>;
    using Parameter = NameOf<NameKind::AnimatorParameter>;

    Animator();
    ~Animator() override;

    static void Describe(TypeInfo<Animator>& type);

    /// Switches to a state; the pose follows later in the frame. A state that is playing already goes on undisturbed.
    void Play(State state);

    /// Plays a state from a share of its length, from the start unless given, also when it is playing already.
    void Restart(State state, float normalisedTime = 0);

    bool IsPlaying(State state) const;
    bool HasState(State state) const;
    bool HasParameter(Parameter name) const;

    void SetFloat(Parameter name, float value);
    void SetBool(Parameter name, bool value) { SetFloat(name, value ? 1 : 0); }

    /// Sets a parameter that the first transition to use it clears again.
    void SetTrigger(Parameter name) { SetFloat(name, 1); }

    /// 1 is the authored pace.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    /// Moves every enabled animator one frame on, poses its objects and calls its events.
    static void AdvanceAll();

private:
    struct Playhead;
    struct Binding;

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    void Prepare();
    Binding Bind(const AnimationTarget& target) const;
    BoundCall BindEvent(const AnimationEvent& event, const Component& receiver) const;
    std::pair<int, int> Locate(std::string_view state) const;
    void CheckGraph(std::span<const std::string_view> graphs, std::string_view name);

    void Enter(int layer, int state, float normalisedTime, float blend);
    void Advance(float frameTime);
    bool MayBeSeen() const;
    void TakeTransition(int layer);
    bool AdvanceLayer(int layer, float step, bool seen, bool mustPose);
    void Pose(const AnimationState& state, float time, float weight);
    void CallEvents(int layer, const AnimationState& state, float from, float to);

    Ref<AnimationGraph> graph;
    float speed = 1;

    /// Starts the entry states at a random moment, so that a crowd does not move in step.
    bool randomStart = false;

    /// How far what it moves reaches from its object, in that object's units; about 3 for a fish. With a reach, time
    /// and events go on while no camera sees that far, but the pose waits. 0 poses always.
    float reach = 0;

    /// The last list of graphs found to hold `checkedGraph`, so that names played every frame are not checked again.
    const std::string_view* checkedGraphs = nullptr;
    Ref<AnimationGraph> checkedGraph;

    std::vector<float> parameters;
    std::vector<Playhead> playheads;
    std::vector<Binding> bindings;
    ListSlot slot;
    ListSlot newcomerSlot;
};
