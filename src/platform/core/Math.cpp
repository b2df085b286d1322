/*
 * Implements the vector, quaternion and matrix arithmetic that transforms are built on. Angles
 * enter as Euler degrees, become quaternions, and TRS turns those into matrices; ToEuler goes back
 * by reading angles out of such a matrix. Products apply the right-hand operand first, for
 * quaternions and matrices alike. Quaternions are taken to be of unit length and are not
 * normalised here.
 */
#include "platform/core/Math.h"

#include <algorithm>

namespace engine {

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    Vector3 d = target - current;
    float dist = d.Length();
    // Returning target itself avoids a rounding residue at the end. From 0 to 10 with maxDelta 4
    // the steps give 4, 8, then exactly 10. The zero test also prevents a division by zero when
    // maxDelta is negative.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d * (maxDelta / dist);
}

// Each axis contributes a quaternion built from half its angle, so 90 degrees about z gives
// roughly (0, 0, 0.707, 0.707).
Quaternion Quaternion::Euler(const Vector3& deg) {
    if (deg.x == 0 && deg.y == 0) {  // the common 2D case
        float h = deg.z * Mathf::Deg2Rad * 0.5f;
        return {0, 0, std::sin(h), std::cos(h)};
    }
    auto axis = [](float angleDeg, float ax, float ay, float az) {
        float h = angleDeg * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(h);
        return Quaternion{ax * s, ay * s, az * s, std::cos(h)};
    };
    // z first, then x, then y.
    return axis(deg.y, 0, 1, 0) * axis(deg.x, 1, 0, 0) * axis(deg.z, 0, 0, 1);
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::Rotate(const Vector3& v) const {
    Matrix r = Matrix::TRS({}, *this, {1, 1, 1});
    return r.MultiplyVector(v);
}

// With the order z, x, y, the matrix entry m[1][2] equals minus the sine of x, and the other two
// angles come from ratios in which the cosine of x cancels out.
Vector3 Quaternion::ToEuler() const {
    Matrix r = Matrix::TRS({}, *this, {1, 1, 1});
    const auto& m = r.m;
    // Rounding can push the entry slightly beyond 1, for which asin would return NaN.
    float sx = Mathf::Clamp(-m[1][2], -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey, ez;
    // Near x = 90 or 270 degrees that cosine vanishes, so y and z can no longer be told apart.
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(m[0][2], m[2][2]);
        ez = std::atan2(m[1][0], m[1][1]);
    } else {  // gimbal lock: put it all on z
        ey = 0;
        ez = std::atan2(-m[0][1], m[0][0]);
    }
    return {Mathf::Repeat360(ex * Mathf::Rad2Deg), Mathf::Repeat360(ey * Mathf::Rad2Deg),
            Mathf::Repeat360(ez * Mathf::Rad2Deg)};
}

Matrix Matrix::TRS(const Vector3& p, const Quaternion& q, const Vector3& s) {
    Matrix r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    float rot[3][3] = {{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
                       {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
                       {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}};
    const float sc[3] = {s.x, s.y, s.z};
    // Scaling the columns, not the rows, makes the scale act along the object's own axes before
    // the rotation.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = rot[i][j] * sc[j];
    r.t = p;
    return r;
}

Matrix Matrix::operator*(const Matrix& o) const {
    Matrix r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    // The inner translation must itself pass through this matrix's rotation and scale before this
    // translation is added.
    r.t = MultiplyPoint(o.t);
    return r;
}

// For directions and offsets: the translation is left out, unlike in MultiplyPoint.
Vector3 Matrix::MultiplyVector(const Vector3& v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vector3 Matrix::MultiplyPoint(const Vector3& p) const { return MultiplyVector(p) + t; }

// Divides the adjugate by the determinant, which also handles uneven scale and shear, where a
// transpose would not do.
Matrix Matrix::Inverse() const {
    const auto& a = m;
    float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    Matrix r;
    if (det == 0.0f) {  // a zero scale: nothing sensible to invert, keep the translation only
        r.t = t * -1.0f;
        return r;
    }
    float inv = 1.0f / det;
    r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    // Solving p' = m * p + t for p gives inverse(m) * p' - inverse(m) * t, so the new translation
    // needs the inverted 3x3 part first.
    r.t = r.MultiplyVector(t) * -1.0f;
    return r;
}

namespace Mathf {
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// t is clamped, so results do not run past a or b.
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Repeat360(float d) {
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270 below.
    float r = std::fmod(d, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which lies outside the range.
    if (r >= 360.0f) r -= 360.0f;
    if (r == 0.0f) r = 0.0f;  // no negative zero
    return r;
}
// The tolerance is relative for magnitudes above 1 and fixed at 1e-6 below that; around 1000 it is
// about 0.001.
bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
}  // namespace Mathf

}  // namespace engine
