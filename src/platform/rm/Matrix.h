// 4 x 4 matrix in the row-vector convention: v_parent = v_local * M. Rows 0..2 are the local x, y
// and z axes expressed in the parent, row 3 is the local origin.
#pragma once

#include "platform/rm/Quaternion.h"
#include "platform/rm/Vector.h"

namespace rm {

struct Matrix {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix Identity() { return {}; }
    static Matrix Translation(const Vector& t);
    static Matrix Scaling(float sx, float sy, float sz);
    // Rodrigues with the usual sign: v' = v cos t + (a x v) sin t + a (a . v)(1 - cos t).
    static Matrix Rotation(const Vector& axis, float theta);
    static Matrix FromQuaternion(const Quaternion& q);
    // Axes from a forward direction and an up vector (up made perpendicular), origin kept at 0.
    static Matrix Orientation(const Vector& dir, const Vector& up);

    Matrix operator*(const Matrix& o) const;
    bool operator==(const Matrix&) const = default;

    Vector Row(int r) const { return {m[r][0], m[r][1], m[r][2]}; }
    void SetRow(int r, const Vector& v) { m[r][0] = v.x; m[r][1] = v.y; m[r][2] = v.z; }
    Vector Position() const { return Row(3); }
    void SetPosition(const Vector& p) { SetRow(3, p); }

    Vector TransformPoint(const Vector& p) const {
        return {p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
                p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
                p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]};
    }
    Vector TransformDirection(const Vector& d) const {
        return {d.x * m[0][0] + d.y * m[1][0] + d.z * m[2][0],
                d.x * m[0][1] + d.y * m[1][1] + d.z * m[2][1],
                d.x * m[0][2] + d.y * m[1][2] + d.z * m[2][2]};
    }

    // Inverse of an affine matrix (last column 0, 0, 0, 1); a singular one gives the identity.
    Matrix InverseAffine() const;
    // The 3 x 3 part alone, translation cleared.
    Matrix RotationPart() const;
};

}  // namespace rm
