// A child window that draws a retained-mode scene: it makes its device, viewport, scene and
// camera at its first paint, keeps the device matched to its size and draws every frame in
// two passes (far sky, then the garden over it). It knows nothing of the garden: a derived
// class fills the scene in BuildScene.
#pragma once

#include "platform/rm/GlCanvas.h"
#include "scene3d/CD3DRMDeviceManager.h"

class CD3DRMWindow : public rm::GlCanvas, protected CD3DRMDeviceManager::Client {
public:
    CD3DRMWindow(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize);
    ~CD3DRMWindow() override;

    // Takes the first driver named "RGB" at the next driver choice.
    void SetSoftwareOnly(bool on) { m_rm.SetSoftwareOnly(on); }
    // One frame; 0 or E_FAIL.
    HRESULT Render(float delta) { return m_rm.Render(delta); }

    CD3DRMDeviceManager& Manager() { return m_rm; }
    const CD3DRMDeviceManager& Manager() const { return m_rm; }
    bool IsRunning() const { return m_rm.IsRunning(); }

protected:
    // After the device or viewport was made again.
    void AfterResize() override {}
    // Fills the new scene; the default sets the background to RGB (0.4, 0.5, 0.6).
    bool BuildScene(rm::Root* root, const rm::DevicePtr& device, const rm::ViewportPtr& viewport,
                    const rm::FramePtr& scene, const rm::FramePtr& camera) override;
    // When the window goes, before its objects are released.
    virtual void Cleanup() {}

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnDestroy(wxWindowDestroyEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnEraseBackground(wxEraseEvent&) {}
    void InitD3D();

    CD3DRMDeviceManager m_rm;
    int m_bFirstPaintPending = 1;
};
