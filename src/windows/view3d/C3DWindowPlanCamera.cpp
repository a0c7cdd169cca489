// The 3D camera as the plan shows it: the marker's place and heading on the plot.
#include "view3d/C3DWindow.h"

PlanCamera C3DWindow::GetPlanCamera() const {
    const CameraPreset& preset = *m_cameras.GetCurrent();
    PlanCamera camera;
    camera.x = preset.position[0];
    camera.y = preset.position[1];
    camera.z = preset.position[2];
    camera.dx = preset.direction[0];
    camera.dy = preset.direction[1];
    camera.dz = preset.direction[2];
    return camera;
}

void C3DWindow::SetPlanCamera(const PlanCamera& camera) {
    CameraPreset& preset = *m_cameras.GetCurrent();
    preset.position[0] = camera.x;
    preset.position[2] = camera.z;
    preset.direction[0] = camera.dx;
    preset.direction[2] = camera.dz;
    ApplyCamera();
    Render0();
}
