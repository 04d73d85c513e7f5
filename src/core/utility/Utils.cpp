/*
 * Logs failed checks with the caller's name, tidies names for display, and does angle, easing and
 * parenting arithmetic. The reporting functions take the call site as a defaulted argument and
 * pass it on explicitly, so that the log names their caller and not themselves.
 */
#include "core/utility/Utils.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Component.h"

namespace Utils {

void Assert(bool condition, Caller caller) {
    if (!condition) Log::Error("Assertion failed @ {}", GetMethodNameInStack(0, caller));
}

void AssertObject(const Object* o, std::string_view name, Caller caller) {
    // An object that was destroyed but is still pointed to is reported just like a null one.
    if (o && !o->IsDestroyed()) return;
    Log::Error("{} is null. @ {}", name.empty() ? "Object" : name, GetMethodNameInStack(0, caller));
}

void ReportMethodCallError(Caller caller) {
    Log::Error("{}() shouldn't be called. It's called from {}.", GetMethodNameInStack(0, caller),
               GetMethodNameInStack(1, caller));
}

void ReportError(std::string_view strError, std::string_view strObject, Caller caller) {
    Log::Error("{} in {}() : {}", strError, GetMethodNameInStack(0, caller), strObject);
}

std::string GetMethodNameInStack(int index, Caller caller) {
    // The compiler gives a whole signature, such as "void Outer::Type::Method(int)".
    std::string_view name = caller.function_name();
    // Cuts the arguments first, since they may contain spaces, then everything up to the last
    // space. "void Outer::Type::Method(int)" becomes "Outer::Type::Method" and finally
    // "Type.Method()". With no space, rfind's npos plus one wraps to zero and nothing is removed.
    name = name.substr(0, name.find('('));
    name.remove_prefix(name.rfind(' ') + 1);
    if (index != 0 || name.empty()) return "system";

    const std::string dotted = Strings::Replace(name, "::", ".");
    const auto scopes = Strings::Split(dotted, '.');
    // A function outside any scope has a single part, so it is shown alone.
    return scopes.size() < 2 ? dotted + "()" : fmt::format("{}.{}()", scopes[scopes.size() - 2], scopes.back());
}

std::string GetFullName(const SceneObject& object) {
    return object.Path();
}

std::string GetFullName(const Component& component) {
    return component.Owner().Path();
}

std::string PrettifyEnum(std::string_view name, bool toUpper) {
    std::string text = Strings::Replace(name, "_", " ");
    if (!toUpper) return text;
    for (char& letter : text) {
        // Only ASCII letters change; other bytes pass through untouched.
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    return text;
}

float WrapAngleTowards(float angleToWrap, float angleDest) {
    // One remainder instead of repeated turns, which would never end for a huge angle.
    const float apart = angleToWrap - angleDest;
    // For 370 towards 0, apart is 370, and Repeat brings 180 - 370 = -190 to 170, which gives 0 +
    // 180 - 170 = 10. The next line mirrors this for angles too far below.
    if (apart > 180) return angleDest + 180 - Repeat(180 - apart, 360);
    if (apart < -180) return angleDest - 180 + Repeat(180 + apart, 360);
    return angleToWrap;
}

Vec3 WrapAnglesTowards(Vec3 anglesToWrap, Vec3 anglesDest) {
    return {WrapAngleTowards(anglesToWrap.x, anglesDest.x), WrapAngleTowards(anglesToWrap.y, anglesDest.y),
            WrapAngleTowards(anglesToWrap.z, anglesDest.z)};
}

float EaseOutElastic(float start, float end, float value) {
    // The end is returned exactly, because at 1 the formula would still be off by about 0.0005 of
    // the distance.
    if (value == 0) return start;
    if (value == 1) return end;
    const float distance = end - start;
    // A sine that fades by half for every 0.1 of value. It overshoots on the way: at 0.15 the
    // result is about 1.35 times the distance from start.
    return start + distance + distance * std::exp2(-10 * value) * std::sin((value - 0.075f) * 2 * kPi / 0.3f);
}

void ParentAndResetTransform(SceneObject& childTrans, SceneObject& parent) {
    // The parent comes first, because the local values set below are relative to it.
    childTrans.SetParent(&parent, Keep::Local);
    childTrans.SetLocalAngles({});
    childTrans.SetLocalPosition({});
    childTrans.SetLocalScale(Vec3::All(1));
}

}  // namespace Utils
