#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace carousel {

/// Stops at the largest int. `amount` is not negative.
constexpr int SaturatingAdd(int value, int amount) {
    return std::min(value, std::numeric_limits<int>::max() - amount) + amount;
}

/// A point or a displacement. x points right and y points up, everywhere but in pixels.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
};

inline constexpr Vec2 kUp{0, 1};
inline constexpr Vec2 kDown{0, -1};
inline constexpr Vec2 kLeft{-1, 0};
inline constexpr Vec2 kRight{1, 0};

constexpr Vec2 Uniform(float value) {
    return {value, value};
}

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

/// Positive when `b` points to the left of `a`.
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

constexpr float SquaredDistance(Vec2 a, Vec2 b) {
    return Dot(a - b, a - b);
}

inline float Distance(Vec2 a, Vec2 b) {
    return std::sqrt(SquaredDistance(a, b));
}

/// True when nothing but rounding separates the two.
constexpr bool NearlyEqual(Vec2 a, Vec2 b) {
    return SquaredDistance(a, b) < 1e-5f * 1e-5f;
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

constexpr Vec2 CubicBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
           end * (t * t * t);
}

/// The unit vector at an angle, in degrees anticlockwise from `kRight`.
inline Vec2 Heading(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) {
        return {centre - size / 2, centre + size / 2};
    }
    constexpr Vec2 Size() const { return max - min; }
    /// The point at a fraction of the way across: (0, 0) is `min` and (1, 1) is `max`.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
};

inline constexpr Rect kUnitRect{{0, 0}, {1, 1}};

/// A coordinate system: where its axes and its origin lie in the enclosing one.
struct Affine {
    Vec2 xAxis = kRight;
    Vec2 yAxis = kUp;
    Vec2 origin;

    constexpr Vec2 Direction(Vec2 local) const { return xAxis * local.x + yAxis * local.y; }
    constexpr Vec2 Point(Vec2 local) const { return origin + Direction(local); }

    /// Nothing can be located inside a system that is scaled to zero.
    constexpr bool IsCollapsed() const { return Cross(xAxis, yAxis) == 0; }
    constexpr Vec2 InversePoint(Vec2 point) const {
        if (IsCollapsed())
            return {};
        const Vec2 offset = point - origin;
        return Vec2{Cross(offset, yAxis), Cross(xAxis, offset)} / Cross(xAxis, yAxis);
    }

    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.Direction(inner.xAxis), outer.Direction(inner.yAxis),
                outer.Point(inner.origin)};
    }
};

} // namespace carousel
