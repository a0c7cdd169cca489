// The factory the scene code starts from, with the creation calls it knows.
#pragma once

#include "platform/rm/Device.h"
#include "platform/rm/Frame.h"
#include "platform/rm/Image.h"
#include "platform/rm/Light.h"
#include "platform/rm/Material.h"
#include "platform/rm/Mesh.h"
#include "platform/rm/MeshBuilder.h"
#include "platform/rm/Texture.h"
#include "platform/rm/Viewport.h"
#include "platform/rm/Wrap.h"

#include <memory>
#include <string>

class wxGLCanvas;

namespace rm {

class Root {
public:
    FramePtr CreateFrame(const FramePtr& parent) const { return Frame::Create(parent); }
    MeshPtr CreateMesh() const { return std::make_shared<Mesh>(); }
    MeshBuilderPtr CreateMeshBuilder() const { return std::make_shared<MeshBuilder>(); }
    MaterialPtr CreateMaterial(float power) const { return std::make_shared<Material>(power); }
    LightPtr CreateLightRGB(LightType type, float r, float g, float b) const {
        return std::make_shared<Light>(type, r, g, b);
    }
    // The texture copies the pixels; `image` must outlive later Texture::Changed calls.
    TexturePtr CreateTexture(const Image& image) const { return std::make_shared<Texture>(image); }
    // The reference frame of the wrap's vectors is not used: wraps work in mesh coordinates.
    WrapPtr CreateWrap(WrapType type, const FramePtr& reference, float ox, float oy, float oz,
                       float dx, float dy, float dz, float ux, float uy, float uz, float ou, float ov,
                       float su, float sv) const;
    DevicePtr CreateDevice(wxGLCanvas* canvas, int width, int height) const {
        return std::make_shared<Device>(canvas, width, height);
    }
    ViewportPtr CreateViewport(const DevicePtr& device, const FramePtr& camera, int x, int y,
                               int width, int height) const {
        return std::make_shared<Viewport>(device, camera, x, y, width, height);
    }

    // Palette-era settings: kept, not used by a true-colour rasteriser.
    void SetDefaultTextureColors(unsigned colors) { m_textureColors = colors; }
    void SetDefaultTextureShades(unsigned shades) { m_textureShades = shades; }
    unsigned GetDefaultTextureColors() const { return m_textureColors; }
    unsigned GetDefaultTextureShades() const { return m_textureShades; }
    // Files are found by the callers' own paths; the search path is ignored.
    void AddSearchPath(const std::string&) {}

private:
    unsigned m_textureColors = 64;
    unsigned m_textureShades = 256;
};

}  // namespace rm
