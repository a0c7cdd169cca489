// Everything the 3D window owns for drawing, without the window: the retained-mode object,
// the device and viewport, the scene and camera frames, the driver table and the render
// settings, with the rules that make them at the first paint, keep the device matched to the
// window size and draw a frame in two passes. The window (CD3DRMWindow) hands it its events;
// tests drive it with a device maker of their own and no display.
#pragma once

#include "platform/rm/Root.h"
#include "scene3d/D3DDriverChoice.h"
#include "scene3d/D3DResult.h"

#include <functional>
#include <memory>
#include <vector>

class CD3DRMDeviceManager {
public:
    // What the window adds: the scene is filled and told about new devices by it.
    class Client {
    public:
        virtual ~Client() = default;
        virtual bool BuildScene(rm::Root* root, const rm::DevicePtr& device, const rm::ViewportPtr& viewport,
                                const rm::FramePtr& scene, const rm::FramePtr& camera) = 0;
        virtual void AfterResize() = 0;
    };
    // Makes a device of that size with that driver; null when it cannot.
    using DeviceMaker = std::function<rm::DevicePtr(const rm::Driver& driver, int width, int height)>;

    static constexpr float kBackPlane = 10000.0f;        // a new device and viewport
    static constexpr float kResizedBackPlane = 5000.0f;  // a new viewport on the old device
    static constexpr float kSkyCameraX = 15000.0f;
    static constexpr float kSkyCameraY = 20.0f;
    static constexpr float kSkyCameraZ = -15000.0f;

    CD3DRMDeviceManager(Client& client, DeviceMaker makeDevice);
    ~CD3DRMDeviceManager();
    CD3DRMDeviceManager(const CD3DRMDeviceManager&) = delete;
    CD3DRMDeviceManager& operator=(const CD3DRMDeviceManager&) = delete;

    void SetSoftwareOnly(bool on) { m_bSoftwareOnly = on; }

    // The first paint: drivers chosen, objects made for a client area of width x height, the
    // scene built. Failures show their message and leave no device.
    void InitD3D(const std::vector<rm::Driver>& offered, int displayBitsPerPixel, int width, int height);
    HRESULT CreateDevAndView(int driver, int width, int height);
    void ApplyRenderSettings();
    // A new client size.
    void Resize(int width, int height);
    // One frame: the scene moved by `delta`, the sky pass, the garden pass over it, shown.
    HRESULT Render(float delta);
    // Everything goes; running := 0. Safe to call again.
    void ReleaseD3D();

    // The background the window shows where nothing is drawn: the scene's, or black.
    void BackgroundRGB(unsigned char& r, unsigned char& g, unsigned char& b) const;

    rm::Root* GetD3DRM() const { return m_pD3DRM.get(); }
    const rm::DevicePtr& GetDevice() const { return m_pDevice; }
    const rm::ViewportPtr& GetViewport() const { return m_pViewport; }
    const rm::FramePtr& GetScene() const { return m_pScene; }
    const rm::FramePtr& GetCamera() const { return m_pCamera; }
    const D3DDriverTable& Drivers() const { return m_drivers; }
    int ChosenDriver() const { return m_drivers.chosen; }
    bool IsRunning() const { return m_bRunning != 0; }
    bool IsResizePending() const { return m_bResizePending != 0; }

    // Render settings, pushed to the device by ApplyRenderSettings.
    rm::Quality m_renderQuality = rm::RENDER_GOURAUD;
    rm::TextureQuality m_textureQuality = rm::TEXTURE_NEAREST;
    bool m_bDither = false;

private:
    // A failed resize: the device and viewport go, the scene stays for the next size.
    void DropDevice();
    bool RemakeDevice(int width, int height);
    bool RemakeViewport(int width, int height);

    Client& m_client;
    DeviceMaker m_makeDevice;
    std::unique_ptr<rm::Root> m_pD3DRM;
    rm::DevicePtr m_pDevice;
    rm::ViewportPtr m_pViewport;
    rm::FramePtr m_pScene;
    rm::FramePtr m_pCamera;
    D3DDriverTable m_drivers;
    int m_bRunning = 0;
    int m_bResizePending = 0;
    bool m_bSceneBuilt = false;
    int m_nBitsPerPixel = 0;
    bool m_bSoftwareOnly = false;
};
