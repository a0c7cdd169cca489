// The 3D math functions under their published names: each writes its result through the first
// argument and returns it. Matrices use row vectors: v' = v * M.
#pragma once

#include "platform/d3dx/D3DXTypes.h"

// Yaw about y, then pitch about x, then roll about z applied first: R = Rz(roll) Rx(pitch) Ry(yaw).
D3DXQUATERNION* D3DXQuaternionRotationYawPitchRoll(D3DXQUATERNION* out, float yaw, float pitch, float roll);
D3DXQUATERNION* D3DXQuaternionRotationAxis(D3DXQUATERNION* out, const D3DXVECTOR3* axis, float angle);
// Spherical interpolation along the shorter arc.
D3DXQUATERNION* D3DXQuaternionSlerp(D3DXQUATERNION* out, const D3DXQUATERNION* q1, const D3DXQUATERNION* q2, float t);
D3DXVECTOR3* D3DXVec3Hermite(D3DXVECTOR3* out, const D3DXVECTOR3* p1, const D3DXVECTOR3* t1, const D3DXVECTOR3* p2,
                             const D3DXVECTOR3* t2, float s);
D3DXMATRIX* D3DXMatrixRotationQuaternion(D3DXMATRIX* out, const D3DXQUATERNION* q);
// scaling, then rotation about the centre, then translation; null pointers mean none.
D3DXMATRIX* D3DXMatrixAffineTransformation(D3DXMATRIX* out, float scaling, const D3DXVECTOR3* rotationCenter,
                                           const D3DXQUATERNION* rotation, const D3DXVECTOR3* translation);
// (x, y, 0, 1) * M.
D3DXVECTOR4* D3DXVec2Transform(D3DXVECTOR4* out, const D3DXVECTOR2* v, const D3DXMATRIX* m);
D3DXMATRIX* D3DXMatrixScaling(D3DXMATRIX* out, float sx, float sy, float sz);
D3DXMATRIX* D3DXMatrixRotationZ(D3DXMATRIX* out, float angle);
D3DXMATRIX* D3DXMatrixTranslation(D3DXMATRIX* out, float x, float y, float z);
// a * b: a applies first.
D3DXMATRIX* D3DXMatrixMultiply(D3DXMATRIX* out, const D3DXMATRIX* a, const D3DXMATRIX* b);

// The retained-mode vector helpers.
D3DVECTOR* D3DRMVectorNormalize(D3DVECTOR* v);
// The ray mirrored about the normal: 2 (n . ray) n - ray, so a vector perpendicular to the
// normal turns round.
D3DVECTOR* D3DRMVectorReflect(D3DVECTOR* out, const D3DVECTOR* ray, const D3DVECTOR* normal);
D3DVECTOR* D3DRMVectorCrossProduct(D3DVECTOR* out, const D3DVECTOR* a, const D3DVECTOR* b);
float D3DRMVectorDotProduct(const D3DVECTOR* a, const D3DVECTOR* b);
float D3DRMVectorModulus(const D3DVECTOR* v);
