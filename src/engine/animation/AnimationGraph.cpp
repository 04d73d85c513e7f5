/*
 * Turns an animation's JSON into layers of states, tracks, events and transitions that refer to
 * states, parameters and targets by index. `Read` takes the parameters first and then each layer,
 * and a layer collects all its state names before it reads any state, since states and transitions
 * refer to both. The tracks of all layers share one list of targets, so an animator binds each
 * target once. Names that lead nowhere are reported through the reader's `Fail`.
 */
#include "engine/animation/AnimationGraph.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "engine/math/Color.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Component.h"

namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

using ChannelValues = std::array<std::optional<float>, 4>;

template <class Item>
int IndexOfName(const std::vector<Item>& items, std::string_view name) {
    // The first of several items with the same name is the one found.
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

template <class V>
V ReadOr(const JsonReader& json, std::string_view member, V fallback) {
    const auto found = json.FindMember(member);
    return found ? ReadAs<V>(*found) : fallback;
}

void ForEachItem(const JsonReader& json, std::string_view member, FunctionRef<void(const JsonReader&)> visit) {
    const auto list = json.FindMember(member);
    // A missing member counts as an empty list.
    for (std::size_t i = 0; list && i < list->Size(); ++i) visit(list->Item(i));
}

int ReadStateName(const AnimationLayer& layer, const JsonReader& json, std::string_view member) {
    const auto name = json.FindMember(member);
    // Leaving the member out is allowed and gives -1, but a name that is given must exist.
    if (!name) return -1;
    const int state = layer.FindState(name->AsText());
    if (state < 0) name->Fail("names no state");
    return state;
}

/// Takes "Path:Component.field.channel" apart. The channel is -1 when the whole field is meant.
std::pair<AnimationTarget, int> ParseAddress(std::string_view address, const JsonReader& where) {
    AnimationTarget target;
    // The mark stands before the path, as in "?Arm:angles", and is cut off before the rest is
    // read.
    target.optional = address.starts_with('?');
    if (target.optional) address.remove_prefix(1);
    if (const std::size_t colon = address.find(':'); colon != address.npos) {
        target.path = address.substr(0, colon);
        address.remove_prefix(colon + 1);
    }

    std::vector<std::string_view> words = Strings::Split(address, '.');
    target.type = Types::Find(words[0]);
    // The first word is a component only if it names a type and a field follows it. In
    // "Hand:position.x" the word "position" is no type, so it stays in the list as a field of the
    // object itself.
    if (target.type && words.size() > 1) {
        words.erase(words.begin());
    } else {
        target.type = &TypeOf<SceneObject>();
    }
    target.field = target.type->FindField(words[0]);
    if (!target.field || target.field->ops.channels == 0) where.Fail("names no field that can be animated");
    if (words.size() == 1) return {target, -1};

    // Both spellings fold onto the same four channels: 'y' is found at 1 and 'g' at 5, and 5 % 4
    // is 1 as well. The test against `npos` is needed because `npos` % 4 is 3, which would pass
    // for the last channel of a field with four.
    const std::size_t letter = words[1].size() == 1 ? std::string_view("xyzwrgba").find(words[1]) : address.npos;
    const int channel = static_cast<int>(letter % 4);
    if (words.size() > 2 || letter == address.npos || channel >= target.field->ops.channels)
        where.Fail("names no channel");
    return {target, channel};
}

// An entry left empty means that the key does not set that channel. A list fills the channels from
// the first on, so [1, 2] leaves the last two empty.
ChannelValues ReadValue(const JsonReader& json, const FieldEntry& field, int channel) {
    ChannelValues values;
    if (json.IsText()) {
        const auto color = ReadAs<Color>(json);
        values = {color.r, color.g, color.b, color.a};
    } else if (json.IsList()) {
        if (json.Size() > values.size()) json.Fail("has too many numbers");
        for (std::size_t i = 0; i < json.Size(); ++i) values[i] = json.Item(i).AsFloat();
    } else {
        // A lone number is an angle about z, or else stands for every channel.
        const float number = json.IsBool() ? static_cast<float>(json.AsBool()) : json.AsFloat();
        if (channel < 0 && field.name == "angles") channel = 2;
        // For a whole "angles" field, 45 sets only channel 2. For a whole "scale", 2 fills all
        // four entries, of which `ReadTrack` uses as many as the field has.
        if (channel >= 0) {
            values[channel] = number;
        } else {
            values.fill(number);
        }
    }
    return values;
}

}  // namespace

int AnimationLayer::FindState(std::string_view name) const {
    return IndexOfName(states, name);
}

void AnimationGraph::Describe(TypeInfo<AnimationGraph>& type) {
    type.Extends<Asset>();
    type.LoadsFrom("animations");
    type.ReadsWith(&AnimationGraph::Read);
}

int AnimationGraph::FindParameter(std::string_view name) const {
    return IndexOfName(parameters, name);
}

int AnimationGraph::RequireParameter(std::string_view name, const JsonReader& where) const {
    const int parameter = FindParameter(name);
    if (parameter < 0) where.Fail("names no parameter");
    return parameter;
}

void AnimationGraph::Read(const JsonReader& json) {
    if (const auto declared = json.FindMember("parameters")) {
        declared->ForEachMember([&](const std::string& name, const JsonReader& value) {
            // A trigger starts at 0, and a Boolean is kept as 0 or 1, so every parameter is a
            // plain float.
            const bool isTrigger = value.IsText() && value.AsText() == "trigger";
            const float initial =
                isTrigger ? 0 : (value.IsBool() ? static_cast<float>(value.AsBool()) : value.AsFloat());
            parameters.push_back({name, initial, isTrigger});
        });
    }
    // A file without "layers" is itself the only layer, which is why `ReadLayer` lets "parameters"
    // pass.
    if (!json.FindMember("layers")) return ReadLayer(json);
    json.AllowOnly({"parameters", "layers"});
    ForEachItem(json, "layers", [&](const JsonReader& layer) { ReadLayer(layer); });
}

void AnimationGraph::ReadLayer(const JsonReader& json) {
    json.AllowOnly({"parameters", "entry", "states", "transitions"});
    AnimationLayer layer;

    // All names come first, since a state may lead to a later one.
    const JsonReader states = json.Member("states");
    states.ForEachMember([&](const std::string& name, const JsonReader&) { layer.states.emplace_back().name = name; });
    // The list of states no longer grows here, so the reference given to `ReadState` stays valid.
    for (AnimationState& state : layer.states) ReadState(state, layer, states.Member(state.name));

    layer.entry = ReadStateName(layer, json, "entry");
    ForEachItem(json, "transitions",
                [&](const JsonReader& item) { layer.transitions.push_back(ReadTransition(layer, item)); });
    layers.push_back(std::move(layer));
}

void AnimationGraph::ReadState(AnimationState& state, const AnimationLayer& layer, const JsonReader& json) {
    json.AllowOnly({"length", "loop", "speed", "time", "next", "blend", "tracks", "events"});
    state.length = ReadOr(json, "length", 0.0f);
    state.loop = ReadOr(json, "loop", false);
    state.speed = ReadOr(json, "speed", 1.0f);
    state.blend = ReadOr(json, "blend", 0.0f);
    state.next = ReadStateName(layer, json, "next");
    // The animator wraps a loop's time with `Repeat` over this length, so it must be above zero.
    if (state.loop && state.length <= 0) json.Fail("loops, so it needs a \"length\"");
    if (const auto time = json.FindMember("time")) state.timeParameter = RequireParameter(time->AsText(), *time);

    if (const auto tracks = json.FindMember("tracks")) {
        tracks->ForEachMember(
            [&](const std::string& address, const JsonReader& keys) { ReadTrack(state, address, keys); });
    }
    ForEachItem(json, "events", [&](const JsonReader& event) {
        const float time = event.Item(0).AsFloat();
        // Both ends count as inside. A state without a "length" has length 0 and takes events at
        // time 0 only.
        if (time < 0 || time > state.length) event.Fail("falls outside the state's length");
        state.events.push_back(
            {time, event.Item(1).AsText(), event.Size() > 2 ? std::make_shared<Json>(event.Item(2).Value()) : nullptr});
    });
    // The animator calls events in the order of this list. The sort is stable, so events at the
    // same time keep the order of the file.
    std::ranges::stable_sort(state.events, {}, &AnimationEvent::time);
}

// The JSON is either a list of keys, each [time, value] with an optional ease, or one value to
// hold. It counts as keys only if its first item is a list: [[0, 1], [2, 5]] has keys at 0 and 2,
// while [0, 1] is a single value for the first two channels.
void AnimationGraph::ReadTrack(AnimationState& state, std::string_view address, const JsonReader& json) {
    const auto [target, channel] = ParseAddress(address, json);
    const FieldEntry& field = *target.field;

    std::array<std::vector<Curve::Key>, 4> keys;
    const auto addKey = [&, channel = channel](float time, const JsonReader& value, Ease ease) {
        const ChannelValues values = ReadValue(value, field, channel);
        for (int i = 0; i < field.ops.channels; ++i) {
            // Each channel is compared with its own last key, since a key may leave channels out.
            // Equal times are accepted.
            if (!keys[i].empty() && time < keys[i].back().time) json.Fail("must have its keys in order of time");
            // A Boolean has nothing in between, so it steps whatever ease the key asks for.
            if (values[i]) keys[i].push_back({time, *values[i], value.IsBool() ? Ease::Step : ease});
        }
    };
    if (json.IsList() && json.Item(0).IsList()) {
        for (std::size_t i = 0; i < json.Size(); ++i) {
            const JsonReader key = json.Item(i);
            addKey(key.Item(0).AsFloat(), key.Item(1), key.Size() > 2 ? ReadAs<Ease>(key.Item(2)) : Ease::Smooth);
        }
    } else {
        addKey(0, json, Ease::Step);
    }

    // Channels of one field share a track, so that the field is written once.
    const int targetIndex = static_cast<int>(std::ranges::find(targets, target) - targets.begin());
    // New targets go to the end, so the indices that earlier tracks hold stay valid. The
    // comparison includes the '?' mark: the same field with and without it makes two targets.
    if (targetIndex == std::ssize(targets)) targets.push_back(target);
    // "position.x" and "position.y" in one state thus end up as two channels of one track.
    auto track = std::ranges::find(state.tracks, targetIndex, &AnimationTrack::target);
    if (track == state.tracks.end()) track = state.tracks.insert(track, {targetIndex, {}});
    for (int i = 0; i < field.ops.channels; ++i) {
        if (!keys[i].empty()) track->channels.push_back({i, Curve(std::move(keys[i]))});
    }
}

AnimationTransition AnimationGraph::ReadTransition(const AnimationLayer& layer, const JsonReader& json) const {
    json.AllowOnly({"from", "to", "when", "blend"});
    AnimationTransition transition{
        ReadStateName(layer, json, "from"), ReadStateName(layer, json, "to"), ReadOr(json, "blend", 0.0f), {}};
    if (transition.to < 0) json.Fail("needs a member \"to\"");

    json.Member("when").ForEachMember([&](const std::string& name, const JsonReader& test) {
        const int parameter = RequireParameter(name, test);
        if (test.IsRecord()) {
            test.AllowOnly({"min", "max"});
            // A bound left out is infinite, so {"min": 0.1} holds for 0.1 and everything above it.
            transition.conditions.push_back({parameter, ReadOr(test, "min", -kEndless), ReadOr(test, "max", kEndless)});
        } else {
            const float value = test.IsBool() ? static_cast<float>(test.AsBool()) : test.AsFloat();
            // A lone value must be met exactly: `true` becomes the range from 1 to 1.
            transition.conditions.push_back({parameter, value, value});
        }
    });
    return transition;
}
