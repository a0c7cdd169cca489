/*
 * Builds and combines 4x4 matrices for row vectors, so the position sits in the last row and a
 * product applies its left factor first. The builders start from a default Matrix and overwrite
 * just the cells they need, which relies on that default being the identity.
 */
#include "platform/rm/Matrix.h"

#include <cmath>

namespace rm {

Matrix Matrix::Translation(const Vector& t) {
    Matrix r;
    r.SetPosition(t);
    return r;
}

Matrix Matrix::Scaling(float sx, float sy, float sz) {
    Matrix r;
    r.m[0][0] = sx;
    r.m[1][1] = sy;
    r.m[2][2] = sz;
    return r;
}

Matrix Matrix::Rotation(const Vector& axis, float theta) {
    const Vector a = Normalized(axis);
    const float c = std::cos(theta), s = std::sin(theta), t = 1.0f - c;
    // Row i is the image of basis vector e_i.
    Matrix r;
    // A quarter turn about z gives row 0 = (0, 1, 0): x turns towards y.
    r.m[0][0] = c + a.x * a.x * t;
    r.m[0][1] = a.z * s + a.y * a.x * t;
    r.m[0][2] = -a.y * s + a.z * a.x * t;
    r.m[1][0] = -a.z * s + a.x * a.y * t;
    r.m[1][1] = c + a.y * a.y * t;
    r.m[1][2] = a.x * s + a.z * a.y * t;
    r.m[2][0] = a.y * s + a.x * a.z * t;
    r.m[2][1] = -a.x * s + a.y * a.z * t;
    r.m[2][2] = c + a.z * a.z * t;
    return r;
}

Matrix Matrix::FromQuaternion(const Quaternion& q) {
    const float x = q.v.x, y = q.v.y, z = q.v.z, w = q.s;
    Matrix r;
    // Needs a unit quaternion, as nothing here normalises it. v = (0, 0, 0.7071) with s = 0.7071
    // gives the same quarter turn as Rotation about z.
    r.m[0][0] = 1 - 2 * (y * y + z * z);
    r.m[0][1] = 2 * (x * y + z * w);
    r.m[0][2] = 2 * (x * z - y * w);
    r.m[1][0] = 2 * (x * y - z * w);
    r.m[1][1] = 1 - 2 * (x * x + z * z);
    r.m[1][2] = 2 * (y * z + x * w);
    r.m[2][0] = 2 * (x * z + y * w);
    r.m[2][1] = 2 * (y * z - x * w);
    r.m[2][2] = 1 - 2 * (x * x + y * y);
    return r;
}

Matrix Matrix::Orientation(const Vector& dir, const Vector& up) {
    const Vector z = Normalized(dir);
    Vector y = up - z * Dot(up, z);
    // This is a squared length, so the limit is about 1e-6, and a zero up vector lands here too.
    // For z = (0, 1, 0) the fallback picks the x axis and y becomes (1, 0, 0).
    if (Dot(y, y) < 1e-12f) {
        // Up parallel to the direction: any perpendicular will do.
        y = std::fabs(z.y) < 0.9f ? Vector(0, 1, 0) - z * z.y : Vector(1, 0, 0) - z * z.x;
    }
    y = Normalized(y);
    Matrix r;
    r.SetRow(0, Cross(y, z));
    r.SetRow(1, y);
    r.SetRow(2, z);
    return r;
}

Matrix Matrix::operator*(const Matrix& o) const {
    Matrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j] +
                        m[i][3] * o.m[3][j];
    return r;
}

Matrix Matrix::InverseAffine() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], i = m[2][2];
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const float det = a * A + b * B + c * C;
    // The determinant grows with the cube of a uniform scale: 1e-7 gives 1e-21 and returns the
    // default matrix, while 1e-6 still inverts.
    if (std::fabs(det) < 1e-20f) return {};
    const float k = 1.0f / det;
    Matrix r;
    r.m[0][0] = A * k;
    r.m[0][1] = -(b * i - c * h) * k;
    r.m[0][2] = (b * f - c * e) * k;
    r.m[1][0] = B * k;
    r.m[1][1] = (a * i - c * g) * k;
    r.m[1][2] = -(a * f - c * d) * k;
    r.m[2][0] = C * k;
    r.m[2][1] = -(a * h - b * g) * k;
    r.m[2][2] = (a * e - b * d) * k;
    // The old position goes through the inverted 3x3 part before it is negated: scale 2 with
    // position 6 becomes scale 0.5 with position -3.
    const Vector t = r.TransformDirection(Position());
    r.SetPosition(-t);
    return r;
}

Matrix Matrix::RotationPart() const {
    Matrix r = *this;
    // Only the position is cleared, so any scale in the upper 3x3 stays.
    r.SetPosition({});
    return r;
}

}  // namespace rm
