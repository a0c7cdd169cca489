// The value types the published math functions take. Vectors and matrices are the 3D layer's
// own (row-vector matrices); the quaternion keeps the x, y, z, w order of this interface.
#pragma once

#include "platform/rm/Matrix.h"
#include "platform/rm/Quaternion.h"
#include "platform/rm/Vector.h"

struct D3DXVECTOR2 {
    float x = 0.0f;
    float y = 0.0f;
};

using D3DXVECTOR3 = rm::Vector;
using D3DXVECTOR4 = rm::Vector4;
using D3DXMATRIX = rm::Matrix;
using D3DVECTOR = rm::Vector;

struct D3DXQUATERNION {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
};

// The retained-mode frame takes its quaternions scalar first.
inline rm::Quaternion ToRmQuaternion(const D3DXQUATERNION& q) { return {q.w, {q.x, q.y, q.z}}; }
