/*
 * Implements the D3DX and retained-mode math calls on top of the rm types. The quaternion
 * formulas, the Hermite weights and the 2D transform are worked out here, while matrix building
 * and the basic vector operations go to rm. No state is kept between calls. Pointers are used
 * unchecked, except the centre, rotation and translation of the affine transformation, which may
 * be null.
 */
#include "platform/d3dx/D3DXMath.h"

#include <cmath>

// Multiplies out the three half-angle quaternions directly. A yaw of 90 degrees alone gives sy =
// cy = 0.7071 and so (0, 0.7071, 0, 0.7071).
D3DXQUATERNION* D3DXQuaternionRotationYawPitchRoll(D3DXQUATERNION* out, float yaw, float pitch, float roll) {
    const float cy = std::cos(yaw * 0.5f), sy = std::sin(yaw * 0.5f);
    const float cp = std::cos(pitch * 0.5f), sp = std::sin(pitch * 0.5f);
    const float cr = std::cos(roll * 0.5f), sr = std::sin(roll * 0.5f);
    out->x = cy * sp * cr + sy * cp * sr;
    out->y = sy * cp * cr - cy * sp * sr;
    out->z = cy * cp * sr - sy * sp * cr;
    out->w = cy * cp * cr + sy * sp * sr;
    return out;
}

D3DXQUATERNION* D3DXQuaternionRotationAxis(D3DXQUATERNION* out, const D3DXVECTOR3* axis, float angle) {
    // The axis may have any non-zero length: (0, 0, 2) with an angle of pi gives (0, 0, 1, 0).
    const rm::Vector a = rm::Normalized(*axis);
    const float s = std::sin(angle * 0.5f);
    *out = {a.x * s, a.y * s, a.z * s, std::cos(angle * 0.5f)};
    return out;
}

// Expects unit quaternions, as the dot product is taken for the cosine of the angle between them;
// the result is not normalized again.
D3DXQUATERNION* D3DXQuaternionSlerp(D3DXQUATERNION* out, const D3DXQUATERNION* q1, const D3DXQUATERNION* q2, float t) {
    float cosom = q1->x * q2->x + q1->y * q2->y + q1->z * q2->z + q1->w * q2->w;
    float sign = 1.0f;
    // q and -q are the same rotation, so a negative cosine means the other sign of q2 is nearer.
    // The sign is applied to k2 after the weights are known.
    if (cosom < 0.0f) {
        cosom = -cosom;
        sign = -1.0f;
    }
    float k1 = 1.0f - t, k2 = t;
    // For nearly equal inputs sinom approaches zero and the division would lose all precision, so
    // the linear weights stay. At a right angle and t = 0.5 both weights are sin(pi/4) / 1 =
    // 0.7071.
    if (cosom < 0.9999f) {
        const float omega = std::acos(cosom);
        const float sinom = std::sin(omega);
        k1 = std::sin((1.0f - t) * omega) / sinom;
        k2 = std::sin(t * omega) / sinom;
    }
    k2 *= sign;
    // Built aside first, so that out may be the same object as q1 or q2.
    const D3DXQUATERNION r{k1 * q1->x + k2 * q2->x, k1 * q1->y + k2 * q2->y, k1 * q1->z + k2 * q2->z,
                           k1 * q1->w + k2 * q2->w};
    *out = r;
    return out;
}

D3DXVECTOR3* D3DXVec3Hermite(D3DXVECTOR3* out, const D3DXVECTOR3* p1, const D3DXVECTOR3* t1, const D3DXVECTOR3* p2,
                             const D3DXVECTOR3* t2, float s) {
    const float s2 = s * s, s3 = s2 * s;
    // At s = 0 only h1 is 1 and the result is p1; at s = 1 only h3 is 1 and it is p2. At s = 0.5
    // the weights are 0.5, 0.125, 0.5 and -0.125.
    const float h1 = 2 * s3 - 3 * s2 + 1, h2 = s3 - 2 * s2 + s, h3 = -2 * s3 + 3 * s2, h4 = s3 - s2;
    *out = *p1 * h1 + *t1 * h2 + *p2 * h3 + *t2 * h4;
    return out;
}

D3DXMATRIX* D3DXMatrixRotationQuaternion(D3DXMATRIX* out, const D3DXQUATERNION* q) {
    *out = rm::Matrix::FromQuaternion(ToRmQuaternion(*q));
    return out;
}

D3DXMATRIX* D3DXMatrixAffineTransformation(D3DXMATRIX* out, float scaling, const D3DXVECTOR3* rotationCenter,
                                           const D3DXQUATERNION* rotation, const D3DXVECTOR3* translation) {
    // With row vectors the leftmost factor applies first. Scaling is about the origin, not the
    // centre: with scale 2, centre (1, 0, 0) and a half turn about z, the point (1, 0, 0) goes to
    // (2, 0, 0) and then to (0, 0, 0).
    rm::Matrix m = rm::Matrix::Scaling(scaling, scaling, scaling);
    if (rotation) {
        const rm::Vector c = rotationCenter ? *rotationCenter : rm::Vector();
        m = m * rm::Matrix::Translation(-c) * rm::Matrix::FromQuaternion(ToRmQuaternion(*rotation)) *
            rm::Matrix::Translation(c);
    }
    if (translation) m = m * rm::Matrix::Translation(*translation);
    *out = m;
    return out;
}

D3DXVECTOR4* D3DXVec2Transform(D3DXVECTOR4* out, const D3DXVECTOR2* v, const D3DXMATRIX* m) {
    // With z = 0 the third matrix row drops out, and w = 1 adds the fourth whole. The result is
    // not divided by its w.
    const D3DXVECTOR4 r{v->x * m->m[0][0] + v->y * m->m[1][0] + m->m[3][0],
                        v->x * m->m[0][1] + v->y * m->m[1][1] + m->m[3][1],
                        v->x * m->m[0][2] + v->y * m->m[1][2] + m->m[3][2],
                        v->x * m->m[0][3] + v->y * m->m[1][3] + m->m[3][3]};
    *out = r;
    return out;
}

D3DXMATRIX* D3DXMatrixScaling(D3DXMATRIX* out, float sx, float sy, float sz) {
    *out = rm::Matrix::Scaling(sx, sy, sz);
    return out;
}

D3DXMATRIX* D3DXMatrixRotationZ(D3DXMATRIX* out, float angle) {
    *out = rm::Matrix::Rotation({0, 0, 1}, angle);
    return out;
}

D3DXMATRIX* D3DXMatrixTranslation(D3DXMATRIX* out, float x, float y, float z) {
    *out = rm::Matrix::Translation({x, y, z});
    return out;
}

D3DXMATRIX* D3DXMatrixMultiply(D3DXMATRIX* out, const D3DXMATRIX* a, const D3DXMATRIX* b) {
    *out = *a * *b;
    return out;
}

D3DVECTOR* D3DRMVectorNormalize(D3DVECTOR* v) {
    *v = rm::Normalized(*v);
    return v;
}

D3DVECTOR* D3DRMVectorReflect(D3DVECTOR* out, const D3DVECTOR* ray, const D3DVECTOR* normal) {
    // Only the normal is normalized, so the result keeps the ray's length: ray (1, 1, 0) and
    // normal (0, 1, 0) give (-1, 1, 0).
    const rm::Vector n = rm::Normalized(*normal);
    *out = n * (2.0f * rm::Dot(n, *ray)) - *ray;
    return out;
}

D3DVECTOR* D3DRMVectorCrossProduct(D3DVECTOR* out, const D3DVECTOR* a, const D3DVECTOR* b) {
    *out = rm::Cross(*a, *b);
    return out;
}

float D3DRMVectorDotProduct(const D3DVECTOR* a, const D3DVECTOR* b) { return rm::Dot(*a, *b); }

float D3DRMVectorModulus(const D3DVECTOR* v) { return rm::Length(*v); }
