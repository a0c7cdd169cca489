// The 2D plan of the garden.
#pragma once

#include <wx/gdicmn.h>
#include <wx/scrolwin.h>
#include <wx/string.h>

// True from the plan view's construction until the first project is set up or opened; most
// commands are grey meanwhile.
extern bool g_bStartingUp;

class CVerdelDoc;

class CVerdelView : public wxScrolledWindow {
public:
    explicit CVerdelView(wxWindow* parent, CVerdelDoc* doc = nullptr);

    CVerdelDoc* GetDocument() const { return m_pDocument; }

    // Idle work; true asks for more idle time.
    bool OnIdleTick();

    // A new or opened project is coming: the project's windows go and the set-up is pending.
    void ResetForNewDocument();
    bool IsSetupPending() const { return m_bSetupPending; }

    // The 3D window laid over `screenRect`, or back at its floating place.
    void ShowFullScreen3D(bool on, const wxRect& screenRect = wxRect());
    void Position3DWindow(const wxRect& screenRect);

    // The object library, on the imported objects when `imported` is set.
    void OpenObjectLibrary(bool imported, const wxString& name);

    // The local coordinate frame's origin back at the plan origin.
    void ResetLocalFrameOrigin();

private:
    CVerdelDoc* m_pDocument = nullptr;
    bool m_bSetupPending = true;
};
