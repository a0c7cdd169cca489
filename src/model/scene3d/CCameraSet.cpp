/*
 * Holds the default camera presets and moves the whole set to and from the text lines of a project
 * file. Save and Load walk the presets in the same order, direction before position before up, so
 * a change to one needs the same change in the other. Load writes over the values already held,
 * which therefore remain wherever a line cannot be used.
 */
#include "scene3d/CCameraSet.h"

CCameraSet g_cameraSet;

namespace {

struct PresetDefault {
    float position[3];
    float direction[3];
};

constexpr PresetDefault kDefaults[CCameraSet::kPresetCount] = {
    {{0.0f, 10.0f, -10.0f}, {0.0f, -0.1f, 1.0f}},
    {{-25.0f, 10.0f, 25.0f}, {0.5f, -0.3f, -0.5f}},
    {{25.0f, 10.0f, 25.0f}, {-0.5f, -0.1f, -0.5f}},
    {{25.0f, 10.0f, -25.0f}, {-0.5f, -0.2f, 0.5f}},
    {{-25.0f, 10.0f, -25.0f}, {0.5f, -0.1f, 0.5f}},
};

void AddVector(projectfile::Lines& lines, const float (&v)[3]) { projectfile::AddLine(lines, "%f %f %f", v[0], v[1], v[2]); }

// A line that does not give three usable numbers leaves the vector as it was.
void ReadVector(const projectfile::Lines& lines, size_t& pos, float (&v)[3]) {
    // Scanned into a copy, because a line may yield one or two numbers before it fails, and a
    // vector mixed from old and new parts would point the camera somewhere nobody chose.
    float read[3] = {v[0], v[1], v[2]};
    if (projectfile::ScanLine(lines, pos, "%f %f %f", &read[0], &read[1], &read[2]) != 3) return;
    for (float value : read)
        if (!projectfile::IsSaneNumber(value)) return;
    for (int k = 0; k < 3; ++k) v[k] = read[k];
}

}  // namespace

CCameraSet::CCameraSet() { SetDefaults(); }

void CCameraSet::SetDefaults() {
    m_nCurrent = 0;
    for (int i = 0; i < kPresetCount; ++i) {
        CameraPreset& preset = m_presets[i];
        for (int k = 0; k < 3; ++k) {
            preset.position[k] = kDefaults[i].position[k];
            preset.direction[k] = kDefaults[i].direction[k];
        }
        preset.up[0] = 0.0f;
        preset.up[1] = 1.0f;
        preset.up[2] = 0.0f;
    }
}

void CCameraSet::SetCurrentIndex(int index) {
    if (index >= 0 && index < kPresetCount) m_nCurrent = index;
}

void CCameraSet::Save(projectfile::Lines& lines) const {
    projectfile::AddLine(lines, "%d", m_nCurrent);
    for (const CameraPreset& preset : m_presets) {
        AddVector(lines, preset.direction);
        AddVector(lines, preset.position);
        AddVector(lines, preset.up);
    }
}

void CCameraSet::Load(const projectfile::Lines& lines, size_t& pos) {
    // Starts from the index in use, so a line without a number just sets the same preset again.
    int current = m_nCurrent;
    projectfile::ScanLine(lines, pos, "%d", &current);
    SetCurrentIndex(current);
    for (CameraPreset& preset : m_presets) {
        ReadVector(lines, pos, preset.direction);
        ReadVector(lines, pos, preset.position);
        ReadVector(lines, pos, preset.up);
    }
}
