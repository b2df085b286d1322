#pragma once
// Small value types of the engine: vectors, colours, quaternions and affine matrices.
// Rotations follow the usual game-engine convention: Euler degrees applied z, then x, then y.
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    Vector2() = default;
    Vector2(float x_, float y_) : x(x_), y(y_) {}
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vector2& o) const { return x == o.x && y == o.y; }
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    Vector3() = default;
    Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    bool operator==(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const Vector3& o) const { return !(*this == o); }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vector2 xy() const { return {x, y}; }
    // Moves towards target by at most maxDelta and returns the target itself once it is
    // within reach, so callers may compare the result with the target exactly.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Length(); }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    Color() = default;
    Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color& o) const { return !(*this == o); }
};

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    static Quaternion Euler(const Vector3& degrees);
    static Quaternion Identity() { return {}; }
    Vector3 ToEuler() const;  // each angle in [0, 360)
    Quaternion operator*(const Quaternion& o) const;
    Vector3 Rotate(const Vector3& v) const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    bool IsIdentity() const { return x == 0 && y == 0 && z == 0; }
};

// Column-vector affine transform: p' = m * p + t.
struct Matrix {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 t;
    static Matrix TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    Matrix operator*(const Matrix& o) const;
    Vector3 MultiplyPoint(const Vector3& p) const;
    Vector3 MultiplyVector(const Vector3& v) const;
    Matrix Inverse() const;
};

namespace Mathf {
constexpr float PI = 3.14159265358979f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;
float MoveTowards(float current, float target, float maxDelta);
float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);
// Brings an angle into [0, 360).
float Repeat360(float degrees);
bool Approximately(float a, float b);
}  // namespace Mathf

}  // namespace engine
