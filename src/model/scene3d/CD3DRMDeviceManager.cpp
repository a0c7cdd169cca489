/*
 * Builds the drawing objects in the order root, scene frame, camera frame, device, viewport, and
 * then keeps the last two matched to the window. InitD3D starts from nothing on each call and
 * hands the finished objects to the client, Resize remakes the device or just the viewport, and
 * Render draws through both. A failure to make the objects in InitD3D releases everything, while a
 * failed Resize drops device and viewport but keeps the scene for the next size.
 */
#include "scene3d/CD3DRMDeviceManager.h"

#include "platform/ui/MessageBox.h"
#include "scene3d/D3DMessages.h"
#include "scene3d/DisplayOptions.h"

namespace {

void Show(const char* message) { ui::ShowMessage(wxString::FromUTF8(message), wxString(), wxOK | wxICON_ERROR); }

}  // namespace

CD3DRMDeviceManager::CD3DRMDeviceManager(Client& client, DeviceMaker makeDevice)
    : m_client(client), m_makeDevice(std::move(makeDevice)) {}

CD3DRMDeviceManager::~CD3DRMDeviceManager() { ReleaseD3D(); }

void CD3DRMDeviceManager::InitD3D(const std::vector<rm::Driver>& offered, int displayBitsPerPixel, int width,
                                  int height) {
    // Frames and device of an earlier call go first, and the settings below return to their start
    // values. The software-only switch is left alone, because ChooseDriver reads it.
    ReleaseD3D();
    m_bResizePending = 0;
    m_bSceneBuilt = false;
    m_renderQuality = rm::RENDER_GOURAUD;
    m_textureQuality = rm::TEXTURE_NEAREST;
    m_bDither = false;
    m_nBitsPerPixel = displayBitsPerPixel;
    m_drivers = ChooseDriver(offered, displayBitsPerPixel, m_bSoftwareOnly);

    m_pD3DRM = std::make_unique<rm::Root>();
    m_pScene = m_pD3DRM->CreateFrame(nullptr);
    if (!m_pScene) {
        Show(d3dmsg::kSceneFrame);
        return ReleaseD3D();
    }
    m_pCamera = m_pD3DRM->CreateFrame(m_pScene);
    if (!m_pCamera) {
        Show(d3dmsg::kCameraFrame);
        return ReleaseD3D();
    }
    m_pCamera->SetPosition(m_pScene, 0, 0, 0);

    // Without any driver there is nothing to retry with.
    if (m_drivers.chosen < 0 || FAILED(CreateDevAndView(m_drivers.chosen, width, height))) {
        // The second attempt uses entry 0 of the driver table. The choice is changed as well, so
        // that later resizes begin with the driver that worked here.
        if (m_drivers.chosen >= 0) m_drivers.chosen = 0;
        if (m_drivers.chosen < 0 || FAILED(CreateDevAndView(0, width, height))) {
            Show(d3dmsg::kDevice);
            return ReleaseD3D();
        }
    }
    m_bSceneBuilt = true;
    if (m_client.BuildScene(m_pD3DRM.get(), m_pDevice, m_pViewport, m_pScene, m_pCamera)) m_bRunning = 1;
}

HRESULT CD3DRMDeviceManager::CreateDevAndView(int driver, int width, int height) {
    if (width <= 0 || height <= 0) return D3DRMERR_BADVALUE;
    if (driver < 0 || driver >= static_cast<int>(m_drivers.drivers.size()) || !m_pD3DRM) return E_FAIL;
    m_pDevice = m_makeDevice(m_drivers.drivers[driver], width, height);
    if (!m_pDevice) return E_FAIL;
    // The viewport takes the size the device reports rather than the one asked for, so the two fit
    // even if they differ.
    m_pViewport = m_pD3DRM->CreateViewport(m_pDevice, m_pCamera, 0, 0, m_pDevice->GetWidth(), m_pDevice->GetHeight());
    if (!m_pViewport) {
        m_bRunning = 0;
        m_pDevice.reset();
        return E_FAIL;
    }
    m_pViewport->SetBack(kBackPlane);
    ApplyRenderSettings();
    return D3DRM_OK;
}

void CD3DRMDeviceManager::ApplyRenderSettings() {
    if (!m_pDevice) return;
    if (m_pDevice->GetQuality() != m_renderQuality) m_pDevice->SetQuality(m_renderQuality);
    if (m_pDevice->GetDither() != m_bDither) m_pDevice->SetDither(m_bDither);
    if (m_pDevice->GetTextureQuality() != m_textureQuality) m_pDevice->SetTextureQuality(m_textureQuality);
    // The number of shades follows the colour depth of the display. A depth not listed, such as 8,
    // leaves the shades and texture defaults as they are.
    switch (m_nBitsPerPixel) {
        case 1:
            m_pDevice->SetShades(4);
            m_pD3DRM->SetDefaultTextureShades(4);
            break;
        case 16:
            m_pDevice->SetShades(32);
            m_pD3DRM->SetDefaultTextureColors(64);
            m_pD3DRM->SetDefaultTextureShades(32);
            break;
        case 24:
        case 32:
            m_pDevice->SetShades(256);
            m_pD3DRM->SetDefaultTextureColors(64);
            m_pD3DRM->SetDefaultTextureShades(256);
            break;
        default:
            break;
    }
}

void CD3DRMDeviceManager::Resize(int width, int height) {
    // Before the scene exists there is nothing to fit; after a failed resize the scene waits
    // for a size that works.
    if (width <= 0 || height <= 0 || !m_bSceneBuilt) {
        // The flag lets the next usable size through even when it equals the viewport's present
        // size, since the shortcut below applies only while the flag is clear.
        m_bResizePending = 1;
        return;
    }
    if (m_pViewport && width == m_pViewport->GetWidth() && height == m_pViewport->GetHeight() && !m_bResizePending)
        return;
    // A device that is large enough is kept and gets a new viewport. With an 800 x 600 device, 700
    // x 500 remakes the viewport alone, while 900 x 500 needs a new device because one side is too
    // small.
    const bool grow = !m_pDevice || m_pDevice->GetWidth() < width || m_pDevice->GetHeight() < height;
    m_bRunning = 0;
    // After a failure there is no viewport, so the shortcut above cannot apply and the next call
    // tries again even with the same size.
    if (!(grow ? RemakeDevice(width, height) : RemakeViewport(width, height))) return;
    m_bRunning = 1;
    m_bResizePending = 0;
    m_client.AfterResize();
}

bool CD3DRMDeviceManager::RemakeDevice(int width, int height) {
    // The viewport goes first, as it was made from the device. The scene and camera frames stay,
    // so the scene need not be built again.
    m_pViewport.reset();
    m_pDevice.reset();
    if (SUCCEEDED(CreateDevAndView(m_drivers.chosen, width, height))) return true;
    if (m_drivers.chosen >= 0) m_drivers.chosen = 0;
    if (SUCCEEDED(CreateDevAndView(0, width, height))) {
        Show(d3dmsg::kSoftwareFallback);
        return true;
    }
    Show(d3dmsg::kDevice);
    DropDevice();
    return false;
}

bool CD3DRMDeviceManager::RemakeViewport(int width, int height) {
    m_pViewport = m_pD3DRM->CreateViewport(m_pDevice, m_pCamera, 0, 0, width, height);
    if (!m_pViewport) {
        Show(d3dmsg::kViewport);
        DropDevice();
        return false;
    }
    m_pViewport->SetBack(kResizedBackPlane);
    // The value is read back, and a viewport that did not take it counts as failed.
    if (m_pViewport->GetBack() != kResizedBackPlane) {
        Show(d3dmsg::kBackDepth);
        DropDevice();
        return false;
    }
    return true;
}

void CD3DRMDeviceManager::DropDevice() {
    m_bRunning = 0;
    m_pViewport.reset();
    m_pDevice.reset();
}

HRESULT CD3DRMDeviceManager::Render(float delta) {
    if (!m_pDevice || !m_pViewport || !m_pScene || !m_pCamera) return E_FAIL;
    try {
        m_pScene->Move(delta);
        if (!m_pViewport->Clear2(rm::CLEAR_ALL)) return E_FAIL;
        // Set for each frame, so a changed field of view shows in the next one.
        m_pViewport->SetField(g_fFieldOfView);
        // The sky stands far away near the sky camera; the garden lies beyond the back plane
        // from there, and the sky beyond it from the garden.
        const rm::Vector camera = m_pCamera->GetPosition(m_pScene);
        m_pCamera->SetPosition(m_pScene, kSkyCameraX, kSkyCameraY, kSkyCameraZ);
        const bool sky = m_pViewport->Render(*m_pScene);
        // The camera returns to its place before the result of the sky pass is tested, so a pass
        // that reports failure does not leave it at the sky position.
        m_pCamera->SetPosition(m_pScene, camera.x, camera.y, camera.z);
        if (!sky) return E_FAIL;
        // The garden is always drawn over the sky, whatever depth the sky pass left.
        if (!m_pViewport->Clear2(rm::CLEAR_ZBUFFER)) return E_FAIL;
        if (!m_pViewport->Render(*m_pScene)) return E_FAIL;
        if (!m_pDevice->Update()) return E_FAIL;
    } catch (...) {
        return E_FAIL;
    }
    return D3DRM_OK;
}

void CD3DRMDeviceManager::ReleaseD3D() {
    m_pScene.reset();
    m_pCamera.reset();
    m_pViewport.reset();
    m_pDevice.reset();
    m_pD3DRM.reset();
    m_bRunning = 0;
    m_bSceneBuilt = false;
}

void CD3DRMDeviceManager::BackgroundRGB(unsigned char& r, unsigned char& g, unsigned char& b) const {
    // The colour is packed with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. For
    // example 0xFF8000 gives 255, 128 and 0.
    const rm::Color c = m_pScene ? m_pScene->GetSceneBackground() : 0;
    r = (c >> 16) & 0xFF;
    g = (c >> 8) & 0xFF;
    b = c & 0xFF;
}
