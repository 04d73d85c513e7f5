/*
 * Chooses at compile time how a value is read from JSON, written, relinked inside a copy and
 * animated. A `Codec<V>` offers only the operations that its type supports, and the code that uses
 * one tests for them with `requires`, so a missing `Write` becomes a null in the text and a
 * missing `Relink` a null function pointer. Containers pass their items on to the item's own
 * codec, which lets them nest. `OpsOf` packs a codec into a table of plain function pointers for
 * code that knows the value only as a `void*`.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Ref.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonWriter.h"
#include "engine/reflect/Type.h"

class Curve;
class Gradient;
struct Color;
struct Rect;
struct Vec2;
struct Vec3;

template <class T>
const Type& TypeOf();

/// How a field's value is read. A record with a `Describe` and a class with a `void ReadJson(const JsonReader&)` have
/// one already. Beside `Read` a codec may have `Write`, `Relink` (links inside a copy) and `kChannels` with `Channel`
/// and `SetChannel` (animation).
template <class V>
struct Codec {
    static void Read(V& value, const JsonReader& json) {
        if constexpr (requires { value.ReadJson(json); }) {
            value.ReadJson(json);
        } else {
            TypeOf<V>().Read(&value, json);
        }
    }

    // The constraint hides this from a class that has only `ReadJson`, so that `WriteValue` finds
    // no `Write` and puts null.
    static void Write(const V& value, JsonWriter& json) requires requires { &V::Describe; }
    { TypeOf<V>().Write(&value, json); }

    // Carries no constraint, so `HoldsLinks` is true for a type that lands on this template, even
    // when neither branch applies and the call does nothing.
    static void Relink(V& value, const LinkMap& links) {
        if constexpr (requires { value.Relink(links); }) {
            value.Relink(links);
        } else if constexpr (requires { &V::Describe; }) {
            TypeOf<V>().Relink(&value, links);
        }
    }
};

namespace detail {

template <class V>
concept HoldsLinks = requires(V& value, const LinkMap& links) {
    Codec<V>::Relink(value, links);
};

template <class V>
void WriteValue(const V& value, JsonWriter& json) {
    if constexpr (requires { Codec<V>::Write(value, json); }) {
        Codec<V>::Write(value, json);
    } else {
        // Writing nothing would leave a member name without a value, as in `{"curve":}`.
        json.Null();
    }
}

/// The values that the engine reads itself, in Codec.cpp.
template <class V>
struct ReadOnlyCodec {
    static void Read(V& value, const JsonReader& json);
};

template <class V>
struct PlainCodec : ReadOnlyCodec<V> {
    static void Write(const V& value, JsonWriter& json);
};

template <class V, int channels>
struct AnimatedCodec : PlainCodec<V> {
    static constexpr int kChannels = channels;
    static float Channel(const V& value, int channel);
    static void SetChannel(V& value, int channel, float number);
};

template <class List>
struct ListCodec {
    using Item = typename List::value_type;

    static void Read(List& list, const JsonReader& json) {
        // Old items go first, so an array of 4 given 2 items ends with two default ones rather
        // than leftovers.
        list = {};
        // A vector takes the length of the JSON list; an array has no `resize`, so one of 4 given
        // 5 items fails on the next line.
        if constexpr (requires { list.resize(0); }) list.resize(json.Size());
        if (json.Size() > list.size()) json.Fail("has too many items");
        for (std::size_t i = 0; i < json.Size(); ++i) {
            // Read into a local because `list[i]` of a `std::vector<bool>` is a proxy, which
            // cannot bind to the `bool&` that the codec takes.
            Item item{};
            Codec<Item>::Read(item, json.Item(i));
            list[i] = std::move(item);
        }
    }

    static void Write(const List& list, JsonWriter& json) {
        json.BeginList();
        for (const Item& item : list) WriteValue(item, json);
        json.EndList();
    }

    // Absent for items without a `Relink`, so a `std::vector<int>` gets a null `relink` in
    // `OpsOf`.
    static void Relink(List& list, const LinkMap& links) requires HoldsLinks<Item> {
        for (Item& item : list) Codec<Item>::Relink(item, links);
    }
};

int ReadEnum(const JsonReader& json, std::span<const EnumEntry> entries);

}  // namespace detail

// clang-format off
template <> struct Codec<bool> : detail::AnimatedCodec<bool, 1> {};
template <> struct Codec<int> : detail::AnimatedCodec<int, 1> {};
template <> struct Codec<float> : detail::AnimatedCodec<float, 1> {};
template <> struct Codec<Vec2> : detail::AnimatedCodec<Vec2, 2> {};
template <> struct Codec<Vec3> : detail::AnimatedCodec<Vec3, 3> {};
template <> struct Codec<Rect> : detail::AnimatedCodec<Rect, 4> {};
template <> struct Codec<Color> : detail::AnimatedCodec<Color, 4> {};
template <> struct Codec<std::string> : detail::PlainCodec<std::string> {};
template <> struct Codec<Curve> : detail::ReadOnlyCodec<Curve> {};
template <> struct Codec<Gradient> : detail::ReadOnlyCodec<Gradient> {};
template <class V> struct Codec<std::vector<V>> : detail::ListCodec<std::vector<V>> {};
template <class V, std::size_t size> struct Codec<std::array<V, size>> : detail::ListCodec<std::array<V, size>> {};
// clang-format on

/// Read from a name, a list of names or a number; written as the number.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(E& value, const JsonReader& json) {
        value = static_cast<E>(detail::ReadEnum(json, EnumEntries<E>()));
    }
    static void Write(E value, JsonWriter& json) { json.Integer(static_cast<int>(value)); }
};

template <class V>
struct Codec<std::optional<V>> {
    static void Read(std::optional<V>& value, const JsonReader& json) {
        // Resetting first means that null leaves the optional empty and anything else is read into
        // a fresh `V`, with nothing left of the old value.
        value.reset();
        if (!json.IsNull()) Codec<V>::Read(value.emplace(), json);
    }

    static void Write(const std::optional<V>& value, JsonWriter& json) {
        value ? detail::WriteValue(*value, json) : json.Null();
    }

    static void Relink(std::optional<V>& value, const LinkMap& links) requires detail::HoldsLinks<V> {
        if (value) Codec<V>::Relink(*value, links);
    }
};

/// Null and the empty text both mean no link.
template <class T>
struct Codec<Ref<T>> {
    // This codec has no `Write`, so a link goes out as null, and reading that text back clears it.
    static void Read(Ref<T>& link, const JsonReader& json) {
        link = nullptr;
        if (json.IsNull() || (json.IsText() && json.AsText().empty())) return;
        // The cast below is unchecked and relies on `Resolve` returning only an object that
        // `accepts` says yes to.
        const LinkKind kind{typeid(T), [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
        link = static_cast<T&>(json.Context().Resolve(json, kind));
    }

    static void Relink(Ref<T>& link, const LinkMap& links) {
        // A target that is not in the map lies outside what was copied, and the link keeps
        // pointing at it.
        if (const auto found = links.find(link.Get()); found != links.end()) link = static_cast<T*>(found->second);
    }
};

template <class V>
V ReadAs(const JsonReader& json) {
    V value{};
    Codec<V>::Read(value, json);
    return value;
}

template <class V>
const ValueOps& OpsOf() {
    // One table per type, alive for the whole program, so a `FieldEntry` can hold it by reference.
    static constexpr ValueOps kOps = [] {
        // Starts zeroed, so an optional operation that the codec lacks stays a null pointer and
        // `channels` stays 0.
        ValueOps ops{};
        ops.create = [] { return std::shared_ptr<void>(new V{}); };
        ops.assign = [](void* to, const void* from) { *static_cast<V*>(to) = *static_cast<const V*>(from); };
        ops.read = [](void* value, const JsonReader& json) { Codec<V>::Read(*static_cast<V*>(value), json); };
        ops.write = [](const void* value, JsonWriter& json) {
            detail::WriteValue(*static_cast<const V*>(value), json);
        };
        if constexpr (detail::HoldsLinks<V>) {
            ops.relink = [](void* value, const LinkMap& links) { Codec<V>::Relink(*static_cast<V*>(value), links); };
        }
        if constexpr (requires { Codec<V>::kChannels; }) {
            ops.channels = Codec<V>::kChannels;
            ops.getChannel = [](const void* value, int i) {
                return Codec<V>::Channel(*static_cast<const V*>(value), i);
            };
            ops.setChannel = [](void* value, int i, float n) { Codec<V>::SetChannel(*static_cast<V*>(value), i, n); };
        }
        return ops;
    }();
    return kOps;
}
