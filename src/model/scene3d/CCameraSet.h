// The five camera presets of the 3D view. They outlive every 3D window: a project file writes
// and reads them whether or not a window exists, and they carry over to the next project
// unless its file sets them.
#pragma once

#include "document/ProjectLines.h"

struct CameraPreset {
    // The direction is (cos h, p, sin h): h the heading from +x towards +z, p a pitch term
    // between -2 and 2; the camera looks along the unnormalised vector.
    float position[3] = {0.0f, 0.0f, 0.0f};
    float direction[3] = {0.0f, 0.0f, 1.0f};
    float up[3] = {0.0f, 1.0f, 0.0f};
};

class CCameraSet {
public:
    static constexpr int kPresetCount = 5;

    CCameraSet();
    virtual ~CCameraSet() = default;

    // Back to the presets of a fresh start, preset 0 current.
    void SetDefaults();

    CameraPreset* GetCurrent() { return &m_presets[m_nCurrent]; }
    CameraPreset& GetPreset(int index) { return m_presets[index]; }
    int GetCurrentIndex() const { return m_nCurrent; }
    // Ignored outside 0 .. 4.
    void SetCurrentIndex(int index);

    // The file's camera block: "%d" current index, then per preset direction, position and
    // up as "%f %f %f" (16 lines).
    void Save(projectfile::Lines& lines) const;
    // Reads the 16 lines at `pos` (fewer when the file ends first). A line that does not
    // parse leaves its values; a current index outside 0 .. 4 leaves the current one.
    void Load(const projectfile::Lines& lines, size_t& pos);

    static constexpr size_t kBlockLines = 1 + 3 * kPresetCount;

private:
    int m_nCurrent = 0;
    CameraPreset m_presets[kPresetCount];
};

// The program's camera presets; the 3D window steers the current one.
extern CCameraSet g_cameraSet;
