/*
 * Value types for points and colours with their arithmetic. The Lerp overloads for Vec2 and Color
 * work on each component alone, and nothing here clamps its input or result.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace lumarix {

/// A point or size in canvas units, with y upwards.
struct Vec2 {
    double x = 0;
    double y = 0;

    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    // Scales each axis by its own factor; this is not a dot product.
    Vec2 operator*(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
    Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    bool operator==(const Vec2&) const = default;

    double Length() const { return std::hypot(x, y); }
    // Saves the root when only comparing; the other side must be squared too, so (3, 4) gives 25
    // for a length of 5.
    double SquaredLength() const { return x * x + y * y; }

    /// Turned counter-clockwise.
    Vec2 Rotated(double degrees) const {
        const double radians = degrees * std::numbers::pi / 180;
        // Since y points up, 90 degrees takes (1, 0) to (0, 1), within rounding.
        return {x * std::cos(radians) - y * std::sin(radians), x * std::sin(radians) + y * std::cos(radians)};
    }

    /// Degrees counter-clockwise from the x axis.
    double Angle() const { return std::atan2(y, x) * 180 / std::numbers::pi; }
};

inline constexpr Vec2 kCanvasSize{1440, 2880};

/// Channels from 0 to 1.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0, g / 255.0, b / 255.0, a / 255.0};
    }
    // Red is not masked, so the top byte must be 0. 0xFF8000 gives bytes 255, 128 and 0.
    static constexpr Color Hex(uint32_t rgb) { return Bytes(int(rgb >> 16), int(rgb >> 8 & 255), int(rgb & 255)); }

    constexpr Color WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

// This form lands exactly on `to` at t = 1. Shares outside 0..1, as the Back and Elastic eases
// give, extrapolate.
inline double Lerp(double from, double to, double t) { return from * (1 - t) + to * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, double t) { return from * (1 - t) + to * t; }
inline Color Lerp(Color from, Color to, double t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace lumarix
