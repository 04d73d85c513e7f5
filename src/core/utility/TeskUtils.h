#pragma once

#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Layer.h"

class SceneObject;

/// Small helpers for vectors, layers, lists and enumerations.
namespace TeskUtils {

constexpr Vec2 xy(Vec3 value) {
    return value.XY();
}
constexpr Vec2 yz(Vec3 value) {
    return {value.y, value.z};
}
constexpr Vec2 xz(Vec3 value) {
    return {value.x, value.z};
}
constexpr Vec3 asVec3(Vec2 value, float zVal = 0) {
    return Vec3(value, zVal);
}
constexpr Vec2 ScaleVec(Vec2 a, Vec2 b) {
    return a * b;
}
constexpr Vec3 ScaleVec(Vec3 a, Vec3 b) {
    return a * b;
}
inline Vec3 Abs(Vec3 value) {
    return {std::abs(value.x), std::abs(value.y), std::abs(value.z)};
}

/// The bounds are included and may come in either order.
constexpr bool InRange(int val, int min, int max) {
    return std::min(min, max) <= val && val <= std::max(min, max);
}

constexpr bool IsEmpty(Color colour) {
    return colour == Color::Clear();
}

/// Puts the object and everything below it on a layer.
void ChangeLayersRecursively(SceneObject& obj, Layer newLayer);

// These three need a list that is not empty.

template <class List>
const auto& GetRandom(const List& list) {
    return list[Random::Range(0, static_cast<int>(std::size(list)))];
}

template <class T>
T GetAndRemove(std::vector<T>& list, int index) {
    T item = std::move(list.at(index));
    list.erase(list.begin() + index);
    return item;
}

template <class T>
T Pop(std::vector<T>& list) {
    return GetAndRemove(list, static_cast<int>(list.size()) - 1);
}

int ParseEnum(std::span<const EnumEntry> entries, std::string_view enumName);

/// The value of that name in any letter case; an `ArgumentError` when there is none.
template <class E>
E ParseEnum(std::string_view enumName) {
    return static_cast<E>(ParseEnum(EnumEntries<E>(), enumName));
}

}  // namespace TeskUtils
