// Whether the device window the 3D view derives from is part of this build.
#pragma once

#if __has_include("scene3d/CD3DRMWindow.h") && __has_include("scene3d/CTerrainMesh.h") && \
    __has_include("scene3d/CSkyDome.h")
#define HORTIVO_HAVE_3D_WINDOW 1
#else
#define HORTIVO_HAVE_3D_WINDOW 0
#endif
