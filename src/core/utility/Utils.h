#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "engine/math/Vec3.h"

class Component;
class Object;
class SceneObject;

/// Reports, names, angles and easing. The asserts and reports log an error that names their caller, and play goes on.
namespace Utils {

using Caller = std::source_location;

void Assert(bool condition, Caller caller = Caller::current());
void AssertObject(const Object* o, std::string_view name = {}, Caller caller = Caller::current());
void ReportMethodCallError(Caller caller = Caller::current());
void ReportError(std::string_view strError, std::string_view strObject, Caller caller = Caller::current());

/// "Type.Method()" for the method `index` frames above the caller. Only the caller's own frame is known; any other is
/// "system".
std::string GetMethodNameInStack(int index, Caller caller = Caller::current());

/// The names from the root down, joined by "/".
std::string GetFullName(const SceneObject& object);
std::string GetFullName(const Component& component);

/// Spaces for underscores.
std::string PrettifyEnum(std::string_view name, bool toUpper = false);

inline bool IsFloatApproximatelyEqual(float a, float b, float tolerance) {
    return std::abs(a - b) < tolerance;
}

/// The same heading within 180 degrees of `angleDest`.
float WrapAngleTowards(float angleToWrap, float angleDest);
Vec3 WrapAnglesTowards(Vec3 anglesToWrap, Vec3 anglesDest);

constexpr float UnclampedLerp(float a, float b, float t) {
    return a * (1 - t) + b * t;
}
constexpr Vec3 UnclampedVectorLerp(Vec3 a, Vec3 b, float t) {
    return a * (1 - t) + b * t;
}

float EaseOutElastic(float start, float end, float value);

/// Puts the child at its new parent's origin, unturned and unscaled.
void ParentAndResetTransform(SceneObject& childTrans, SceneObject& parent);

}  // namespace Utils
