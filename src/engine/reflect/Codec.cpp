/*
 * Converts the engine's plain values between JSON and memory, and gives animation access to their
 * single numbers. A `ReadPlain` overload per type decides which forms content may use, while one
 * table of members per compound type serves reading, writing and animation channels alike. Content
 * that does not fit ends in `Fail`, after which the code counts on not going on. The codec
 * templates are defined here and instantiated at the bottom, so a further type needs its lines
 * there as well as an overload, and a table if it has several numbers.
 */
#include "engine/reflect/Codec.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec3.h"

namespace {

// The numbers that make up a vector, rectangle or colour, in the order content writes them.
template <class V>
constexpr auto kMembers = nullptr;
// The order in these tables is both the order in a JSON list and the numbering of the channels, so
// changing it changes the meaning of existing content.
template <>
constexpr std::array kMembers<Vec2>{&Vec2::x, &Vec2::y};
template <>
constexpr std::array kMembers<Vec3>{&Vec3::x, &Vec3::y, &Vec3::z};
template <>
constexpr std::array kMembers<Rect>{&Rect::x, &Rect::y, &Rect::width, &Rect::height};
template <>
constexpr std::array kMembers<Color>{&Color::r, &Color::g, &Color::b, &Color::a};

// Members beyond the end of a shorter list keep what they held: [1, 2] read into a `Vec3` sets x
// and y and leaves z alone.
template <class V>
void ReadMembers(V& value, const JsonReader& json, std::size_t fewest) {
    if (json.Size() < fewest || json.Size() > kMembers<V>.size()) {
        json.Fail(fmt::format("must be a list of {} numbers", kMembers<V>.size()));
    }
    for (std::size_t i = 0; i < json.Size(); ++i) value.*kMembers<V>[i] = json.Item(i).AsFloat();
}

template <class Key>
void RequireOrder(const std::vector<Key>& keys, const JsonReader& json) {
    // Two keys at the same time are accepted, since only a step backwards breaks the order.
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) json.Fail("must have its keys in order of time");
}

void ReadPlain(bool& value, const JsonReader& json) {
    value = json.AsBool();
}

void ReadPlain(int& value, const JsonReader& json) {
    // Catches numbers beyond either end of an int before the cast below could change them.
    if (!std::in_range<int>(json.AsInteger())) json.Fail("is too large");
    value = static_cast<int>(json.AsInteger());
}

void ReadPlain(float& value, const JsonReader& json) {
    value = json.AsFloat();
}

void ReadPlain(std::string& value, const JsonReader& json) {
    value = json.AsText();
}

void ReadPlain(Vec2& value, const JsonReader& json) {
    if (json.IsNumber()) {
        // A single number stands for both parts: 2 reads as {2, 2}.
        value = {json.AsFloat(), json.AsFloat()};
    } else {
        ReadMembers(value, json, 2);
    }
}

void ReadPlain(Vec3& value, const JsonReader& json) {
    if (json.IsNumber()) {
        value = Vec3::All(json.AsFloat());
    } else {
        ReadMembers(value, json, 2);
    }
}

void ReadPlain(Rect& value, const JsonReader& json) {
    ReadMembers(value, json, 4);
}

void ReadPlain(Color& value, const JsonReader& json) {
    // Set first, so that a list of three numbers keeps white's alpha.
    value = Color::White();
    if (!json.IsText()) return ReadMembers(value, json, 3);

    const std::string& text = json.AsText();
    const char* end = text.data() + text.size();
    unsigned bits = 0;
    // The length is tested first, so an empty text never reaches `text[0]`. Parsing must also stop
    // exactly at the end, which turns down "#12g456", where it stops at the g.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(&text[1], end, bits, 16).ptr != end) {
        json.Fail("must be a colour such as \"#ff8800\"");
    }
    // Six digits lack an alpha, so a full one is appended: "#ff8800" gives 0xff8800, then
    // 0xff8800ff, and the shifts below find red at the top and alpha at the bottom.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xff); };
    value = Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

// Each key is a list of time and value, with an ease as an optional third item; `usualEase` fills
// in where that is left out.
std::vector<Curve::Key> ReadCurveKeys(const JsonReader& json, Ease usualEase) {
    std::vector<Curve::Key> keys;
    for (std::size_t i = 0; i < json.Size(); ++i) {
        const JsonReader key = json.Item(i);
        keys.push_back(
            {key.Item(0).AsFloat(), key.Item(1).AsFloat(), key.Size() > 2 ? ReadAs<Ease>(key.Item(2)) : usualEase});
    }
    RequireOrder(keys, json);
    return keys;
}

void ReadPlain(Curve& value, const JsonReader& json) {
    if (json.IsNumber()) {
        // A plain number becomes a curve with one key, at time 0.
        value = Curve({{0, json.AsFloat()}});
    } else if (json.IsList()) {
        value = Curve(ReadCurveKeys(json, Ease::Linear));
    } else {
        json.AllowOnly({"keys", "wrap", "ease"});
        const auto ease = json.FindMember("ease");
        const auto wrap = json.FindMember("wrap");
        // The outer "ease" applies only to keys that name none of their own.
        value = Curve(ReadCurveKeys(json.Member("keys"), ease ? ReadAs<Ease>(*ease) : Ease::Linear),
                      wrap ? ReadAs<Curve::Wrap>(*wrap) : Curve::Wrap::Clamp);
    }
}

void ReadPlain(Gradient& value, const JsonReader& json) {
    std::vector<Gradient::Key> keys;
    // A text is one colour, placed as the only key at time 0. The loop below must then be skipped,
    // since it expects a list of pairs.
    if (json.IsText()) keys.push_back({0, ReadAs<Color>(json)});
    for (std::size_t i = 0; !json.IsText() && i < json.Size(); ++i) {
        const JsonReader key = json.Item(i);
        keys.push_back({key.Item(0).AsFloat(), ReadAs<Color>(key.Item(1))});
    }
    RequireOrder(keys, json);
    value = Gradient(std::move(keys));
}

}  // namespace

namespace detail {

// Takes a number, a name or a list. A number is passed on without being checked against the
// entries; the items of a list are joined bit by bit, so 1 and 4 give 5 and an empty list gives 0.
int ReadEnum(const JsonReader& json, std::span<const EnumEntry> entries) {
    if (json.IsNumber()) return ReadAs<int>(json);
    if (json.IsList()) {
        int flags = 0;
        for (std::size_t i = 0; i < json.Size(); ++i) flags |= ReadEnum(json.Item(i), entries);
        return flags;
    }

    // The first letter may be in either case, so that "top" reads as well as "Top".
    const std::string_view text = json.AsText();
    std::string choices;
    for (const EnumEntry& entry : entries) {
        // Setting bit 0x20 makes an ASCII capital small: T is 0x54 and becomes 0x74. The remaining
        // letters must match exactly, so "TOP" does not read as "Top". The test for an empty text
        // guards both `text[0]` and `substr(1)`.
        if (!text.empty() && (entry.name[0] | 0x20) == (text[0] | 0x20) && entry.name.substr(1) == text.substr(1))
            return entry.value;
    }
    for (const EnumEntry& entry : entries) choices.append(" ").append(entry.name);
    json.Fail(fmt::format("is \"{}\", but must be one of:{}", text, choices));
}

template <class V>
void ReadOnlyCodec<V>::Read(V& value, const JsonReader& json) {
    ReadPlain(value, json);
}

template <class V>
void PlainCodec<V>::Write(const V& value, JsonWriter& json) {
    // `bool` must be tested before the integers, because it counts as an integral type and would
    // be written as a number.
    if constexpr (std::is_same_v<V, bool>) {
        json.Bool(value);
    } else if constexpr (std::is_integral_v<V>) {
        json.Integer(value);
    } else if constexpr (std::is_floating_point_v<V>) {
        json.Number(value);
    } else if constexpr (std::is_same_v<V, std::string>) {
        json.Text(value);
    } else {
        json.BeginList();
        // Writes the full list whatever form was read, so a colour given as "#ff8800" comes out as
        // four numbers.
        for (const auto member : kMembers<V>) json.Number(value.*member);
        json.EndList();
    }
}

template <class V, int channels>
float AnimatedCodec<V, channels>::Channel(const V& value, [[maybe_unused]] int channel) {
    // Types with one channel have no member table, so the value itself is the number and the other
    // branch is not even instantiated for them.
    if constexpr (channels == 1) {
        return static_cast<float>(value);
    } else {
        return value.*kMembers<V>[channel];
    }
}

template <class V, int channels>
void AnimatedCodec<V, channels>::SetChannel(V& value, [[maybe_unused]] int channel, float number) {
    // Comes before the test for a single channel, since `int` and `bool` have one channel too but
    // need rounding.
    if constexpr (std::is_integral_v<V>) {
        // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. For a `bool`, 0.5 rounds
        // to 0 and is false, while 0.7 rounds to 1 and is true.
        value = static_cast<V>(RoundToEven(number));
    } else if constexpr (channels == 1) {
        value = number;
    } else {
        value.*kMembers<V>[channel] = number;
    }
}

// clang-format off
template struct ReadOnlyCodec<Curve>; template struct ReadOnlyCodec<Gradient>;
// A text has no animated codec, as it cannot be cast to a float.
template struct ReadOnlyCodec<std::string>;  template struct PlainCodec<std::string>;
template struct ReadOnlyCodec<bool>;  template struct PlainCodec<bool>;  template struct AnimatedCodec<bool, 1>;
template struct ReadOnlyCodec<int>;   template struct PlainCodec<int>;   template struct AnimatedCodec<int, 1>;
template struct ReadOnlyCodec<float>; template struct PlainCodec<float>; template struct AnimatedCodec<float, 1>;
// From here on the channel count has to equal the length of the type's member table, which
// `Channel` and `SetChannel` index without a check.
template struct ReadOnlyCodec<Vec2>;  template struct PlainCodec<Vec2>;  template struct AnimatedCodec<Vec2, 2>;
template struct ReadOnlyCodec<Vec3>;  template struct PlainCodec<Vec3>;  template struct AnimatedCodec<Vec3, 3>;
template struct ReadOnlyCodec<Rect>;  template struct PlainCodec<Rect>;  template struct AnimatedCodec<Rect, 4>;
template struct ReadOnlyCodec<Color>; template struct PlainCodec<Color>; template struct AnimatedCodec<Color, 4>;
// clang-format on

}  // namespace detail
