/*
 * Connects the window's events to the device manager, which owns the drawing. Nothing is created
 * in the constructor: the first paint calls InitD3D, and later paints render through the manager
 * or fall back to a plain fill. Size changes are passed on in physical pixels, and the objects are
 * released when the window is destroyed.
 */
#include "view3d/CD3DRMWindow.h"

#include "platform/rm/Drivers.h"

#include <wx/dcclient.h>
#include <wx/gdicmn.h>

CD3DRMWindow::CD3DRMWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : rm::GlCanvas(parent, id, pos, size, wxSUNKEN_BORDER),
      m_rm(*this, [this](const rm::Driver&, int width, int height) {
          // GL offers one driver per process: every entry draws through the same context.
          return std::make_shared<rm::Device>(this, width, height);
      }) {
    SetCursor(wxCursor(wxCURSOR_ARROW));
    Bind(wxEVT_PAINT, &CD3DRMWindow::OnPaint, this);
    Bind(wxEVT_SIZE, &CD3DRMWindow::OnSize, this);
    Bind(wxEVT_DESTROY, &CD3DRMWindow::OnDestroy, this);
    Bind(wxEVT_ACTIVATE, &CD3DRMWindow::OnActivate, this);
    Bind(wxEVT_ERASE_BACKGROUND, &CD3DRMWindow::OnEraseBackground, this);
}

// After an ordinary Destroy, OnDestroy has already released the objects, so ReleaseD3D runs a
// second time here.
CD3DRMWindow::~CD3DRMWindow() {
    // Deleted without Destroy: the derived part is gone already, so only the objects go.
    Unbind(wxEVT_DESTROY, &CD3DRMWindow::OnDestroy, this);
    m_rm.ReleaseD3D();
}

bool CD3DRMWindow::BuildScene(rm::Root*, const rm::DevicePtr&, const rm::ViewportPtr&, const rm::FramePtr& scene,
                              const rm::FramePtr&) {
    scene->SetSceneBackgroundRGB(0.4f, 0.5f, 0.6f);
    return true;
}

void CD3DRMWindow::InitD3D() {
    // Logical size times scale gives pixels: 400 x 300 at 1.5 becomes 600 x 450. OnSize must
    // convert in the same way.
    const wxSize size = GetClientSize() * GetContentScaleFactor();
    m_rm.InitD3D(rm::EnumerateDrivers(*this), wxDisplayDepth(), size.x, size.y);
}

void CD3DRMWindow::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    if (m_bFirstPaintPending) {
        // Cleared before InitD3D, so a failed start is not tried again at each paint.
        m_bFirstPaintPending = 0;
        InitD3D();
    }
    if (m_rm.IsRunning() && m_rm.GetDevice()) {
        m_rm.GetDevice()->HandlePaint();
        if (SUCCEEDED(m_rm.Render(0.0f))) return;
    }
    // Nothing drawn: the scene's background, or black.
    unsigned char r, g, b;
    m_rm.BackgroundRGB(r, g, b);
    dc.SetBackground(wxBrush(wxColour(r, g, b)));
    dc.Clear();
}

void CD3DRMWindow::OnSize(wxSizeEvent& event) {
    event.Skip();
    const wxSize size = GetClientSize() * GetContentScaleFactor();
    m_rm.Resize(size.x, size.y);
}

void CD3DRMWindow::OnActivate(wxActivateEvent& event) {
    event.Skip();
    if (m_rm.GetDevice()) m_rm.GetDevice()->HandleActivate(event.GetActive());
}

void CD3DRMWindow::OnDestroy(wxWindowDestroyEvent& event) {
    event.Skip();
    // Destroy events of child windows also travel up to here and must not release this window's
    // scene.
    if (event.GetEventObject() != this) return;
    Cleanup();
    m_rm.ReleaseD3D();
}
