/*
 * Derives every number from one 64-bit state that each draw advances, so a result depends on the
 * seed and on how many draws came before.
 */
#include "engine/math/Random.h"

namespace Random {
namespace {

std::uint64_t state = 0;

// SplitMix64. The standard distributions are left alone because their results differ between libraries.
std::uint32_t Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

}  // namespace

void Seed(std::uint64_t seed) {
    state = seed;
}

int Range(int min, int end) {
    if (end <= min) return min;
    // 64 bits, because the span between two `int` values can exceed `int`.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
    // Scales 32 random bits to `count`: a draw of 2^31 with a count of 10 gives 5, and the largest
    // draw stays below `count`.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * count >> 32));
}

float Range(float min, float max) {
    return Mix(min, max, Fraction());
}

float Fraction() {
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> 8) / (1 << 24);
}

// Points in the corners of the square are thrown away, so the number of draws varies.
Vec2 InUnitDisc() {
    while (true) {
        // Braces fix the order of the two draws, x first; parentheses would leave it to the
        // compiler.
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.SquaredLength() <= 1) return point;
    }
}

}  // namespace Random
