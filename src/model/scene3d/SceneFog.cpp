/*
 * Switches the scene's fog and matches the sky and ground frames to it, taking either frame as
 * optional.
 */
#include "scene3d/SceneFog.h"

namespace scenefog {

// The product repeats the grey byte in the three channels: 235 is 0xEB and gives 0xEBEBEB. Above
// 255 it would spill into the next channel.
rm::Color FogColour(int grey) { return static_cast<rm::Color>(grey) * 0x010101u; }

rm::Color FrameColour(int grey) { return 0xFF000000u | FogColour(grey); }

void ApplyFog(rm::Frame& scene, rm::Frame* sky, rm::Frame* ground, const FogSettings& settings) {
    for (rm::Frame* frame : {sky, ground}) {
        if (!frame) continue;
        if (settings.on) frame->SetColor(FrameColour(settings.grey));
        frame->SetMaterialMode(settings.on ? rm::MATERIAL_FROMFRAME : rm::MATERIAL_FROMMESH);
    }
    if (!settings.on) {
        scene.SetSceneFogEnable(false);
        return;
    }
    // The mode stays what it was (linear unless someone changed it).
    scene.SetSceneFogMethod(rm::FOGMETHOD_ANY);
    scene.SetSceneFogParams(0.0f, static_cast<float>(settings.visibility), 0.0f);
    scene.SetSceneFogColor(FogColour(settings.grey));
    scene.SetSceneFogEnable(true);
}

}  // namespace scenefog
