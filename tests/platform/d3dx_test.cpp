// The published math functions against values worked by hand.
#include "platform/d3dx/D3DXMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kTol = 1e-5f;
constexpr float kHalfPi = 1.5707964f;

void ExpectQuat(const D3DXQUATERNION& q, float x, float y, float z, float w) {
    EXPECT_NEAR(q.x, x, kTol);
    EXPECT_NEAR(q.y, y, kTol);
    EXPECT_NEAR(q.z, z, kTol);
    EXPECT_NEAR(q.w, w, kTol);
}

TEST(D3dx, QuaternionFromYawPitchRoll) {
    D3DXQUATERNION q;
    // A unit quaternion holds the sine of half the angle along its axis and the cosine in w, so a
    // quarter turn gives about 0.7071 for both. The three calls show that yaw turns about y, pitch
    // about x and roll about z.
    const float s = std::sin(kHalfPi / 2), c = std::cos(kHalfPi / 2);
    ExpectQuat(*D3DXQuaternionRotationYawPitchRoll(&q, kHalfPi, 0, 0), 0, s, 0, c);
    ExpectQuat(*D3DXQuaternionRotationYawPitchRoll(&q, 0, kHalfPi, 0), s, 0, 0, c);
    ExpectQuat(*D3DXQuaternionRotationYawPitchRoll(&q, 0, 0, kHalfPi), 0, 0, s, c);
    // Yaw a and pitch b turn the z axis to (cos b sin a, -sin b, cos b cos a).
    const float a = 0.7f, b = 0.3f;
    D3DXQuaternionRotationYawPitchRoll(&q, a, b, 0);
    D3DXMATRIX m;
    D3DXMatrixRotationQuaternion(&m, &q);
    // Points are row vectors multiplied from the left, so row 2 of the matrix is where the z axis
    // ends up.
    EXPECT_NEAR(m.m[2][0], std::cos(b) * std::sin(a), kTol);
    EXPECT_NEAR(m.m[2][1], -std::sin(b), kTol);
    EXPECT_NEAR(m.m[2][2], std::cos(b) * std::cos(a), kTol);
}

TEST(D3dx, SlerpRunsAlongTheShorterArc) {
    // identity is used as constructed; the check at 0 below shows that this is (0, 0, 0, 1).
    D3DXQUATERNION identity, quarter, q;
    D3DXQuaternionRotationYawPitchRoll(&quarter, kHalfPi, 0, 0);
    ExpectQuat(*D3DXQuaternionSlerp(&q, &identity, &quarter, 0.0f), 0, 0, 0, 1);
    ExpectQuat(*D3DXQuaternionSlerp(&q, &identity, &quarter, 1.0f), quarter.x, quarter.y, quarter.z, quarter.w);
    // Halfway is an eighth of a turn.
    ExpectQuat(*D3DXQuaternionSlerp(&q, &identity, &quarter, 0.5f), 0, std::sin(kHalfPi / 4), 0, std::cos(kHalfPi / 4));
    // The same rotation written with the opposite sign still gives the short way.
    const D3DXQUATERNION negated{-quarter.x, -quarter.y, -quarter.z, -quarter.w};
    D3DXQuaternionSlerp(&q, &identity, &negated, 0.5f);
    // A quaternion and its negative are the same rotation, so only sizes are compared. The short
    // way gives about 0.383 for y; the long way would give 0.924.
    EXPECT_NEAR(std::fabs(q.y), std::sin(kHalfPi / 4), kTol);
    EXPECT_NEAR(std::fabs(q.w), std::cos(kHalfPi / 4), kTol);
}

TEST(D3dx, HermiteMeetsItsEndsAndFollowsTheTangents) {
    const D3DXVECTOR3 p1{0, 0, 0}, p2{1, 2, 0}, t{1, 0, 0}, none{0, 0, 0};
    D3DXVECTOR3 out;
    // Exact comparison works at both ends: there the weight of one point is 1 and all the others
    // are 0, so the tangents drop out.
    EXPECT_EQ(*D3DXVec3Hermite(&out, &p1, &t, &p2, &t, 0.0f), p1);
    EXPECT_EQ(*D3DXVec3Hermite(&out, &p1, &t, &p2, &t, 1.0f), p2);
    // At s = 0.5 the basis weights are 0.5, 0.125, 0.5, -0.125.
    D3DXVec3Hermite(&out, &p1, &t, &p2, &none, 0.5f);
    EXPECT_NEAR(out.x, 0.5f + 0.125f, kTol);
    EXPECT_NEAR(out.y, 1.0f, kTol);
    D3DXVec3Hermite(&out, &p1, &none, &p2, &t, 0.5f);
    // The end tangent counts negatively, because the curve must approach p2 from behind it: 0.5 -
    // 0.125 = 0.375.
    EXPECT_NEAR(out.x, 0.5f - 0.125f, kTol);
}

TEST(D3dx, FlowerBedTurnIsCounterClockwiseInThePlane) {
    const float theta = 30.0f * 0.017453292f;
    const D3DXVECTOR3 axis{0, 0, 1};
    D3DXQUATERNION q;
    D3DXQuaternionRotationAxis(&q, &axis, theta);
    D3DXMATRIX m;
    // A null centre turns about the origin, and a null translation adds no move.
    D3DXMatrixAffineTransformation(&m, 1.0f, nullptr, &q, nullptr);
    const D3DXVECTOR2 corner{2, 1};
    D3DXVECTOR4 out;
    D3DXVec2Transform(&out, &corner, &m);
    // The corner (2, 1) turned by 30 degrees lands at about (1.232, 1.866). A turn the other way
    // would give (2.232, -0.134).
    EXPECT_NEAR(out.x, 2 * std::cos(theta) - 1 * std::sin(theta), kTol);
    EXPECT_NEAR(out.y, 2 * std::sin(theta) + 1 * std::cos(theta), kTol);
    EXPECT_NEAR(out.w, 1.0f, kTol);
    // With a centre and a translation: scale, turn about the centre, then move.
    const D3DXVECTOR3 centre{1, 1, 0}, move{10, 0, 0};
    D3DXQuaternionRotationAxis(&q, &axis, kHalfPi);
    // The centre applies to the turn alone, while the scale works from the origin. Scaling about
    // the centre as well would end at (13, 1).
    D3DXMatrixAffineTransformation(&m, 2.0f, &centre, &q, &move);
    const D3DXVECTOR2 p{1, 0};
    D3DXVec2Transform(&out, &p, &m);
    // (1, 0) scaled to (2, 0), turned a quarter about (1, 1) to (2, 2), moved to (12, 2).
    EXPECT_NEAR(out.x, 12.0f, 1e-4f);
    EXPECT_NEAR(out.y, 2.0f, 1e-4f);
}

TEST(D3dx, FootprintScaleTurnAndMoveInThatOrder) {
    D3DXMATRIX s, r, t, m;
    D3DXMatrixScaling(&s, 2, 3, 1);
    D3DXMatrixRotationZ(&r, kHalfPi);
    D3DXMatrixTranslation(&t, 10, 20, 0);
    // With row vectors the left factor acts first, so the scale precedes the turn. Swapping the
    // two would send (1, 1) to (8, 23).
    D3DXMatrixMultiply(&m, &s, &r);
    // m is both input and output here, so the multiplication must not overwrite elements it still
    // has to read.
    D3DXMatrixMultiply(&m, &m, &t);
    const D3DXVECTOR2 p{1, 1};
    D3DXVECTOR4 out;
    D3DXVec2Transform(&out, &p, &m);
    // (1, 1) -> (2, 3) -> (-3, 2) -> (7, 22).
    EXPECT_NEAR(out.x, 7.0f, 1e-4f);
    EXPECT_NEAR(out.y, 22.0f, 1e-4f);
}

TEST(D3dx, VectorHelpers) {
    D3DVECTOR v{3, 0, 4};
    D3DRMVectorNormalize(&v);
    EXPECT_NEAR(v.x, 0.6f, kTol);
    EXPECT_NEAR(v.z, 0.8f, kTol);
    D3DVECTOR zero{0, 0, 0};
    // A zero vector has no length to divide by and comes back as zero, not as NaN.
    EXPECT_EQ(*D3DRMVectorNormalize(&zero), D3DVECTOR(0, 0, 0));
    // A wall's side normal reflected about up turns round.
    const D3DVECTOR n{0.6f, 0, 0.8f}, up{0, 1, 0};
    D3DVECTOR out;
    // The reflection is 2(n·up)up - n. Here n is perpendicular to up, so the first term vanishes
    // and n is simply negated; the slanted vector below keeps its y and has only x reversed.
    D3DRMVectorReflect(&out, &n, &up);
    EXPECT_NEAR(out.x, -0.6f, kTol);
    EXPECT_NEAR(out.z, -0.8f, kTol);
    const D3DVECTOR slanted{1, 1, 0};
    D3DRMVectorReflect(&out, &slanted, &up);
    EXPECT_NEAR(out.x, -1.0f, kTol);
    EXPECT_NEAR(out.y, 1.0f, kTol);
    const D3DVECTOR x{1, 0, 0}, y{0, 1, 0};
    EXPECT_EQ(*D3DRMVectorCrossProduct(&out, &x, &y), D3DVECTOR(0, 0, 1));
    // Swapping the operands flips the sign, so the argument order decides which way a computed
    // normal points.
    EXPECT_EQ(*D3DRMVectorCrossProduct(&out, &y, &x), D3DVECTOR(0, 0, -1));
    EXPECT_FLOAT_EQ(D3DRMVectorModulus(&slanted), std::sqrt(2.0f));
}

}  // namespace
