#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/reflect/JsonReader.h"
#include "engine/scene/Asset.h"

class FieldEntry;

/// A field that tracks drive, on the animator's object or one below it.
struct AnimationTarget {
    std::string path;
    const Type* type = nullptr;  ///< `SceneObject` itself, or a component's type.
    const FieldEntry* field = nullptr;
    bool optional = false;  ///< The object may be missing.

    bool operator==(const AnimationTarget&) const = default;
};

struct AnimationTrack {
    struct Channel {
        int index;
        Curve curve;
    };

    int target;
    std::vector<Channel> channels;
};

struct AnimationEvent {
    float time;
    std::string method;
    std::shared_ptr<const Json> argument;  ///< Null for none.
};

/// A clip, and how it is played. Indices are -1 for none.
struct AnimationState {
    std::string name;
    float length = 0;
    bool loop = false;
    float speed = 1;
    int timeParameter = -1;  ///< The parameter that gives the share of the length to show, in place of the clock.
    int next = -1;           ///< The state that follows at the end.
    float blend = 0;         ///< Seconds over which `next` takes over.
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

struct AnimationTransition {
    /// Holds while the parameter is within the bounds.
    struct Condition {
        int parameter;
        float min;
        float max;
    };

    int from = -1;  ///< -1 for any state.
    int to = 0;
    float blend = 0;
    std::vector<Condition> conditions;
};

/// One state machine. Later layers are posed over earlier ones.
struct AnimationLayer {
    int FindState(std::string_view name) const;

    int entry = -1;
    std::vector<AnimationState> states;
    std::vector<AnimationTransition> transitions;
};

/// The states, clips and transitions that animators share; docs/content.md has the file's form.
class AnimationGraph final : public Asset {
public:
    struct Parameter {
        std::string name;
        float initial = 0;
        bool isTrigger = false;
    };

    static void Describe(TypeInfo<AnimationGraph>& type);

    /// -1 when there is none.
    int FindParameter(std::string_view name) const;

    const std::vector<Parameter>& Parameters() const { return parameters; }
    const std::vector<AnimationLayer>& Layers() const { return layers; }
    const std::vector<AnimationTarget>& Targets() const { return targets; }

private:
    void Read(const JsonReader& json);
    void ReadLayer(const JsonReader& json);
    void ReadState(AnimationState& state, const AnimationLayer& layer, const JsonReader& json);
    void ReadTrack(AnimationState& state, std::string_view address, const JsonReader& json);
    AnimationTransition ReadTransition(const AnimationLayer& layer, const JsonReader& json) const;
    int RequireParameter(std::string_view name, const JsonReader& where) const;

    std::vector<Parameter> parameters;
    std::vector<AnimationLayer> layers;
    std::vector<AnimationTarget> targets;
};
