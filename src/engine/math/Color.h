/*
 * A colour of four floats whose arithmetic treats alpha like the other channels and never limits a
 * result to 0 to 1. Sum, difference and product with a float are what `Mix` needs to blend
 * colours.
 */
#pragma once

/// Red, green, blue and alpha from 0 to 1, not premultiplied. The default is opaque white.
struct Color {
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    // Transparent black, so a blend from here to white passes through grey: halfway, all four
    // channels are 0.5.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // Bytes are not limited: 51 gives 0.2, and 510 would give 2.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // Replaces the alpha, whereas `operator*` with a float scales all four channels.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }

    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};
