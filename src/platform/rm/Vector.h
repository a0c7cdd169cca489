// Three-component vector of the 3D layer: metres in a left-handed world (x right, y up, z forward).
#pragma once

#include <cmath>

namespace rm {

struct Vector {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector() = default;
    constexpr Vector(float ax, float ay, float az) : x(ax), y(ay), z(az) {}

    constexpr Vector operator+(const Vector& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector operator-(const Vector& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector operator-() const { return {-x, -y, -z}; }
    constexpr Vector operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector& operator+=(const Vector& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector& operator-=(const Vector& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector&) const = default;
};

constexpr float Dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The usual component formula; in this left-handed world y x z = x.
constexpr Vector Cross(const Vector& a, const Vector& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float Length(const Vector& v) { return std::sqrt(Dot(v, v)); }

// A zero vector stays zero rather than becoming NaN.
inline Vector Normalized(const Vector& v) {
    const float len = Length(v);
    return len > 0.0f ? v * (1.0f / len) : v;
}

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
};

}  // namespace rm
